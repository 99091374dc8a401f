#include "core/Request.h"

#include <gmock/gmock.h>

#include "core/WorkerPool.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

std::shared_ptr<Request> Finished(std::shared_ptr<Request> request) {
    while (!request->Done()) std::this_thread::yield();
    return request;
}

TEST(Request, WhatIsPutCanBeGotAgain) {
    const WorkerPool pool;
    const TempFolder folder;
    HttpServer server;
    server.RequireLogin("key", "se:cret");
    const Credentials login{"key", "se:cret"};
    for (const Bytes& body : {Bytes(), Bytes(2'000'000, 0)}) {
        for (const std::string& address : {server.Address("/a.map"), "file://" + folder.Path("new/a.map")}) {
            EXPECT_EQ(Finished(Request::Put(address, body, login))->Result(), RequestResult::Success);
            const auto got = Finished(Request::Get(address, login));
            EXPECT_EQ(got->Result(), RequestResult::Success) << got->Failure();
            EXPECT_TRUE(got->Body() == body);
        }
    }
}

TEST(Request, AFailureIsToldApartAndKeepsSecrets) {
    const TempFolder folder;
    HttpServer server;
    server.Serve("/to-file",
                 {.status = 302, .headers = "Location: file://" + folder.Write("a", "a") + "\r\n"});
    server.Serve("/loop", {.status = 302, .headers = "Location: /loop\r\n"});
    server.Serve("/nowhere", {.status = 302});
    const std::pair<std::string, RequestResult> cases[] = {
        {server.Address("/none?SECRET"), RequestResult::ProtocolError},
        {server.Address("/nowhere"), RequestResult::ProtocolError},
        {server.Address("/to-file"), RequestResult::ConnectionError},
        {server.Address("/loop"), RequestResult::ConnectionError},
        {"http://me:SECRET@127.0.0.1:1/", RequestResult::ConnectionError},
        {"ftp://me:SECRET@127.0.0.1/", RequestResult::ConnectionError},
        {folder.Path("none"), RequestResult::ConnectionError}};
    for (const auto& [address, expected] : cases) {
        const auto request = Finished(Request::Get(address, Credentials{"key", "SECRET"}));
        EXPECT_EQ(request->Result(), expected) << address;
        EXPECT_THAT(request->Failure(), AllOf(Not(testing::IsEmpty()), Not(testing::HasSubstr("SECRET"))));
    }
}

TEST(Request, CredentialsDoNotFollowARedirectToAnotherServer) {
    HttpServer asked;
    HttpServer other;
    asked.Serve("/a", {.status = 307, .headers = "Location: " + other.Address("/b") + "\r\n"});
    EXPECT_EQ(Finished(Request::Put(asked.Address("/a"), {'x'}, Credentials{"key", "secret"}))->Result(),
              RequestResult::Success);
    EXPECT_NE(asked.Calls().at(0).authorization, "");
    EXPECT_EQ(other.Calls().at(0).authorization, "");
    EXPECT_EQ(other.Calls().at(0).body, "x");
}

TEST(Request, ASlowDownloadIsReadAsItComesAndCanBeDropped) {
    HttpServer server;
    server.Serve("/song", {"0123456789"});
    server.SendUpTo(4);
    const auto kept = Request::Get(server.Address("/song"));
    auto dropped = Request::Get(server.Address("/song"));
    while (kept->Progress() < 0.39f || dropped->ReceivedBytes() < 4) std::this_thread::yield();

    Bytes piece(8);
    piece.resize(kept->Read(1, piece));
    EXPECT_EQ(AsText(piece), "123");
    dropped.reset();
    EXPECT_TRUE(Request::AnyOpen());

    server.SendAll();
    EXPECT_EQ(AsText(Finished(kept)->Body()), "0123456789");
    EXPECT_FALSE(Request::AnyOpen());
}

}  // namespace
}  // namespace arshow
