/*
 * Answers HTTP requests on the loopback interface from a table of replies that callers fill in.
 * One thread accepts connections and starts another for each, which reads one request, looks up
 * its reply and sends the body as far as the current limit allows. The table, the login, the
 * recorded calls and the limit are shared under one mutex. Destruction ends the acceptor first,
 * and with it all open conversations.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "core/Error.h"
#include "core/Files.h"
#include "core/Text.h"

namespace arshow {
namespace {

bool ReceiveMore(int connection, std::string& text) {
    char piece[1 << 14];
    const auto count = recv(connection, piece, sizeof piece, 0);
    if (count > 0) text.append(piece, count);
    return count > 0;
}

std::optional<HttpServer::Call> ReceiveCall(int connection) {
    std::string text;
    while (text.find("\r\n\r\n") == std::string::npos) {
        if (!ReceiveMore(connection, text)) return std::nullopt;
    }
    const std::string head = text.substr(0, text.find("\r\n\r\n") + 4);
    const auto words = Split(head, ' ');
    std::map<std::string, std::string> headers;
    for (const auto line : Split(head, '\n')) {
        const auto colon = line.find(':');
        // A line without a colon gives npos, and npos + 1 is 0, so the whole line becomes both key
        // and value, which does not disturb the two headers looked up below.
        headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }

    HttpServer::Call call{std::string(words.at(0)), std::string(words.at(1)), headers["authorization"],
                          text.substr(head.size())};
    while (std::ssize(call.body) < ParseInt(headers["content-length"]).value_or(0)) {
        if (!ReceiveMore(connection, call.body)) return std::nullopt;
    }
    return call;
}

bool Send(int connection, std::string_view text) {
    // MSG_NOSIGNAL turns a peer that has hung up into a failed send; otherwise SIGPIPE could end
    // the process.
    return send(connection, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname() then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) ||
        getsockname(listener, generic, &size)) {
        throw Error("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    acceptor = std::thread(&HttpServer::Accept, this);
}

HttpServer::~HttpServer() {
    // Makes accept4() fail, so the acceptor's loop ends and it can be joined. Closing comes last,
    // or the number could be reused while that thread still waits on it.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
}

std::string HttpServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void HttpServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
}

void HttpServer::RequireLogin(const std::string& user, const std::string& password) {
    const std::lock_guard lock(mutex);
    login = "Basic " + Base64(AsBytes(user + ':' + password));
}

void HttpServer::SendUpTo(std::size_t bytes) {
    const std::lock_guard lock(mutex);
    limit = bytes;
    released.notify_all();
}

std::vector<HttpServer::Call> HttpServer::Calls() const {
    const std::lock_guard lock(mutex);
    return calls;
}

void HttpServer::Accept() {
    // Leaving this function destroys the threads, which asks each to stop and then joins it.
    std::vector<std::jthread> talks;
    for (int connection = 0; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        talks.emplace_back([this, connection](const std::stop_token& stop) {
            Talk(connection, stop);
            close(connection);
        });
    }
}

void HttpServer::Talk(int connection, const std::stop_token& stop) {
    // A stop shuts the socket down, which frees a thread waiting in recv(). The callback is gone
    // before Accept()'s lambda closes the descriptor, so it cannot hit a reused number.
    const std::stop_callback hangUp(stop, [connection] { shutdown(connection, SHUT_RDWR); });
    const auto call = ReceiveCall(connection);
    if (!call) return;
    const Reply reply = Answer(*call);
    Send(connection, fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n",
                                 reply.status, reply.body.size(), reply.headers));
    for (std::size_t sent = 0; sent < reply.body.size();) {
        std::unique_lock lock(mutex);
        if (!released.wait(lock, stop, [&] { return limit > sent; })) return;
        // With a body of 25 bytes and a limit of 10, ten go out and the loop waits; a limit of 30
        // then lets the other 15 go.
        const auto piece = std::string_view(reply.body).substr(sent, limit - sent);
        lock.unlock();
        if (!Send(connection, piece)) return;
        sent += piece.size();
    }
}

HttpServer::Reply HttpServer::Answer(const Call& call) {
    const std::lock_guard lock(mutex);
    // Recorded before the login check, so Calls() lists refused calls too.
    calls.push_back(call);
    if (!login.empty() && call.authorization != login) return {.status = 401};
    const auto served = replies.find(call.path);
    // A redirect or a failure that was set up for the path answers every method.
    if (served != replies.end() && (call.method != "PUT" || served->second.status != 200))
        return served->second;
    if (call.method != "PUT") return {.status = 404};
    // The upload becomes the reply for its path, so a later GET receives what was put there.
    replies[call.path] = {call.body};
    return {.status = 201};
}

}  // namespace arshow
