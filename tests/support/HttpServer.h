#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace arshow {

/// A web server on a free loopback port. GET gives what was served or PUT under a path, else 404.
class HttpServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string headers;  ///< Further lines, each ended by "\r\n".
    };

    struct Call {
        std::string method;
        std::string path;
        std::string authorization;  ///< The header's value.
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    /// The address of a path, which starts with "/".
    std::string Address(const std::string& path = "") const;
    void Serve(const std::string& path, Reply reply);
    /// From now on, calls without these Basic credentials are answered with 401.
    void RequireLogin(const std::string& user, const std::string& password);

    /// Makes it slow without a clock: every body pauses after this many bytes, until a later call lets more
    /// of it through.
    void SendUpTo(std::size_t bytes);
    void SendAll() { SendUpTo(SIZE_MAX); }

    std::vector<Call> Calls() const;

private:
    void Accept();
    void Talk(int connection, const std::stop_token& stop);
    Reply Answer(const Call& call);

    int listener;
    int port;
    mutable std::mutex mutex;
    std::condition_variable_any released;
    std::map<std::string, Reply> replies;
    std::vector<Call> calls;
    std::string login;
    std::size_t limit = SIZE_MAX;
    std::thread acceptor;
};

}  // namespace arshow
