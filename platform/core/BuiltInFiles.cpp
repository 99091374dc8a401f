/*
 * Opens the resource folder on the first call, under a lock, and hands out the same source from
 * then on. If opening throws, nothing is kept and the next call tries again.
 */
#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <mutex>

#include "core/FileSource.h"

namespace arshow {
namespace {

std::mutex mutex;
std::shared_ptr<const FileSource> builtIn;

/// The program or the shared library that this code is part of.
std::filesystem::path RunningCode() {
    Dl_info symbol;
    void* module = nullptr;
    // The address of `mutex` serves to find the module that holds this code. The main program's
    // name is empty in the link map, hence /proc/self/exe.
    dladdr1(&mutex, &symbol, &module, RTLD_DL_LINKMAP);
    const char* library = module ? static_cast<link_map*>(module)->l_name : "";
    std::error_code ignored;
    return std::filesystem::canonical(*library ? library : "/proc/self/exe", ignored);
}

std::string DefaultFolder() {
    // From /opt/show/bin/show this leads to /opt/show/share/arshow/resources.
    const auto installed = RunningCode().parent_path().parent_path() / "share/arshow/resources";
    std::error_code ignored;
    return std::filesystem::is_directory(installed, ignored) ? installed.string() : ARSHOW_SOURCE_RESOURCES;
}

}  // namespace

std::shared_ptr<const FileSource> BuiltInFiles() {
    const std::lock_guard lock(mutex);
    if (!builtIn) builtIn = OpenFolder(DefaultFolder());
    return builtIn;
}

}  // namespace arshow
