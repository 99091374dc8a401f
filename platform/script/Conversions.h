#pragma once

#include <tuple>

#include "scene/FieldList.h"
#include "script/Scripts.h"

// How a C++ function becomes something that a script can call. ScriptClass.h is the way in.
namespace arshow::scripting {

/// Scripts hold these by handle, and all else by value.
template <class T>
concept Handled = std::derived_from<T, Object> || std::derived_from<T, Resource>;

/// Null when the value is no T.
template <class T>
T* Find(Value& value) {
    if constexpr (Handled<T>) {
        using Handle = std::conditional_t<std::derived_from<T, Object>, Ref<Object>, Shared<Resource>>;
        const Handle* handle = std::get_if<Handle>(&value);
        return handle ? dynamic_cast<T*>(handle->Get()) : nullptr;
    } else {
        return std::get_if<T>(&value);
    }
}

template <class T>
bool Is(const Value& value) {
    // Find() hands out a pointer into a value that it may be given to change; this one it only looks at.
    return Find<T>(const_cast<Value&>(value)) != nullptr;  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

/// A reference to the object or to the value itself where the parameter is one, and else a converted copy.
template <class Parameter>
decltype(auto) Take(Value& value) {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (Handled<T> || std::same_as<Parameter, T&>) {
        T* found = Find<T>(value);
        if (!found) ThrowWrongKind(typeid(T));
        return *found;
    } else if constexpr (std::same_as<T, Action>) {
        return ActionOf(Take<Shared<ScriptFunction>>(value));
    } else {
        T converted{};
        FromValue(value, converted);
        return converted;
    }
}

template <class Result>
Value Give(Result&& result) {
    using T = std::remove_cvref_t<Result>;
    if constexpr (std::derived_from<T, Object>) {
        return Ref<Object>(&result);
    } else {
        return ToValue(std::forward<Result>(result));
    }
}

template <class Result, class... Parameters, std::size_t... Index>
Value Apply(const std::function<Result(Parameters...)>& function, [[maybe_unused]] std::span<Value> arguments,
            std::index_sequence<Index...>) {
    Value omitted;
    // Braces convert from left to right, so the first wrong argument is the one reported.
    std::tuple<decltype(Take<Parameters>(omitted))...> taken{
        Take<Parameters>(Index < arguments.size() ? arguments[Index] : omitted)...};
    if constexpr (std::is_void_v<Result>) {
        std::apply(function, std::move(taken));
        return {};
    } else {
        return Give(std::apply(function, std::move(taken)));
    }
}

template <class Result, class... Parameters>
ScriptBody BodyOf(std::function<Result(Parameters...)> function) {
    return [function = std::move(function)](std::span<Value> arguments) {
        return Apply(function, arguments, std::index_sequence_for<Parameters...>());
    };
}

// A member function becomes a function whose first parameter is a T.

template <class T, class Result, class Base, class... Parameters>
auto AsFunction(Result (Base::*method)(Parameters...)) {
    return std::function<Result(T&, Parameters...)>(method);
}

template <class T, class Result, class Base, class... Parameters>
auto AsFunction(Result (Base::*method)(Parameters...) const) {
    return std::function<Result(T&, Parameters...)>(method);
}

template <class T, class Function>
auto AsFunction(Function function) {
    return std::function(std::move(function));
}

}  // namespace arshow::scripting
