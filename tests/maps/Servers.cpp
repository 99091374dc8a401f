#include "maps/Servers.h"

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/Error.h"
#include "kit/Play.h"

namespace arshow {
namespace {

std::string ServerBlockOfGuide() {
    const std::string guide = ReadText(MAPS_GUIDE), fence = "```nginx";
    const auto start = guide.find(fence) + fence.size();
    return guide.substr(start, guide.find("```", start) - start);
}

}  // namespace

SilentServer::SilentServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || bind(listener, general, size) || listen(listener, 8) ||
        getsockname(listener, general, &size)) {
        throw Error("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() { close(listener); }

std::string SilentServer::Address() const { return fmt::format("http://127.0.0.1:{}", port); }

Nginx::Nginx() {
    home.Write("keys", kKey + ":{PLAIN}" + kSecret + "\n");
    std::string server = Replaced(ServerBlockOfGuide(), "/srv/arshow", home.Path());
    server = Replaced(server, "8080", fmt::format("127.0.0.1:{}", port.port));
    // It runs as whichever user runs the tests, and writes nowhere but in its own folder.
    const std::string user = geteuid() == 0 ? "user root;" : "";
    std::string own = "access_log off;";
    for (const char* use : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
        own += fmt::format("{}_temp_path temp;", use);
    }
    const std::string configuration =
        home.Write("nginx.conf", user + "daemon off; pid pid; events {} http {" + own + server + "}");

    // It inherits the socket, so the port cannot be taken meanwhile and callers need not wait for its start.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, port.listener, 3);
    const char* arguments[] = {
        "/usr/sbin/nginx", "-p", home.Path().c_str(), "-c", configuration.c_str(), "-e", "stderr", nullptr};
    const char* environment[] = {"NGINX=3;", nullptr};
    // posix_spawn takes its lists as non-const, but does not change them.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-const-cast)
    const int fault = posix_spawn(&process, arguments[0], &files, nullptr, const_cast<char**>(arguments),
                                  const_cast<char**>(environment));
    // NOLINTEND(cppcoreguidelines-pro-type-const-cast)
    posix_spawn_file_actions_destroy(&files);
    if (fault) throw Error("Cannot start {}", arguments[0]);
}

Nginx::~Nginx() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

}  // namespace arshow
