#pragma once

#include "script/Conversions.h"

namespace arshow {

/// An event as a script holds it.
class ScriptEvent final : public Resource {
public:
    std::function<void(Shared<ScriptFunction>)> listen;
    /// Ends the listeners of the calling script.
    Action forget;
};

/// Offers static members to scripts, under a global.
class ScriptStatics {
public:
    explicit ScriptStatics(std::string name) : className(std::move(name)) {}

    template <class F>
    ScriptStatics& Function(const std::string& name, F function) {
        Add(name).call = scripting::BodyOf(std::function(std::move(function)));
        return *this;
    }

    template <class Get>
    ScriptStatics& Property(const std::string& name, Get get) {
        Add(name).get = scripting::BodyOf(std::function(std::move(get)));
        return *this;
    }

    ScriptStatics& Constant(const std::string& name, const Value& value) {
        return Property(name, [value] { return value; });
    }

    /// What calling the global itself does.
    template <class F>
    ScriptStatics& Constructor(F function) {
        return Function("__call", function);
    }

private:
    ScriptMember& Add(const std::string& name) { return Scripts::Get().AddStatic(className, name); }

    std::string className;
};

/// Offers members of a component, resource or value to scripts, also on the classes derived from it. What is
/// not listed cannot be reached.
///
///     ScriptClass<Lamp>("Lamp").Method("Flash", &Lamp::Flash).Fields({"color"}).Event("lit", &Lamp::lit);
///
/// A method or accessor is a member function, or a lambda whose first parameter is a T&. Parameters and
/// results are whatever a field can be, a reference to an object, a Value or an Action; a std::optional or a
/// handle may be left out. An operator is a method named like Lua's metamethod.
template <class T>
class ScriptClass {
public:
    explicit ScriptClass(const std::string& name) { Scripts::Get().AddClass(name, scripting::Is<T>); }

    template <class F>
    ScriptClass& Method(const std::string& name, F method) {
        Add(name).call = Body(std::move(method));
        return *this;
    }

    template <class Get>
    ScriptClass& Property(const std::string& name, Get get) {
        Add(name).get = Body(get);
        return *this;
    }

    template <class Get, class Set>
    ScriptClass& Property(const std::string& name, Get get, Set set) {
        ScriptMember& member = Add(name);
        member.get = Body(std::move(get));
        member.set = Body(std::move(set));
        member.takesTable = std::same_as<std::invoke_result_t<Get, T&>, Shared<ScriptTable>>;
        return *this;
    }

    /// A data member that is no field.
    template <class V, class Base>
    ScriptClass& Member(const std::string& name, V Base::*member) {
        return Property(
            name, [member](T& self) { return self.*member; },
            [member](T& self, V value) { self.*member = std::move(value); });
    }

    /// Some of those that its Fields() lists.
    ScriptClass& Fields(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const auto field = std::make_shared<FieldOfType>(name);
            Property(
                name, [field](T& self) { return field->Get(self); },
                [field](T& self, const Value& value) { field->Set(self, value); });
        }
        return *this;
    }

    ScriptClass& AllFields() {
        T sample;
        const FieldList fields = FieldList::Of(sample);
        for (const Field& field : fields.All()) Fields({std::string(field.Name())});
        return *this;
    }

    /// A script listens to it, or assigns a function or nil to replace its own listeners.
    template <class... Args>
    ScriptClass& Event(const std::string& name, arshow::Event<Args...> T::*event) {
        const auto get = [event](T& self) {
            auto handle = Make<ScriptEvent>();
            handle->listen = [event, source = Ref(&self)](Shared<ScriptFunction> listener) {
                ((*source).*event)
                    .Listen(Scripts::Get().Caller(), [listener = std::move(listener)](const Args&... args) {
                        listener->Call({ToValue(args)...});
                    });
            };
            handle->forget = [event, source = Ref(&self)] {
                ((*source).*event).Forget(Scripts::Get().Caller());
            };
            return handle;
        };
        return Property(name, get, [get](T& self, Shared<ScriptFunction> listener) {
            const auto handle = get(self);
            handle->forget();
            if (listener) handle->listen(std::move(listener));
        });
    }

private:
    static ScriptMember& Add(const std::string& name) {
        return Scripts::Get().AddMember(name, scripting::Is<T>);
    }

    template <class F>
    static ScriptBody Body(F function) {
        return scripting::BodyOf(scripting::AsFunction<T>(std::move(function)));
    }
};

}  // namespace arshow
