/*
 * Tests reading and writing of files, folders and zips on real files in a temporary folder. Much
 * of it concerns names: a path may wander through dots and links, but what it reaches must lie
 * inside the opened folder or zip. The rest covers size limits, damaged zips, replacing a file
 * whole, and clearing away drafts whose process has ended.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/FileSource.h"
#include "support/LogCatcher.h"
#include "support/TempFolder.h"
#include "support/Zip.h"

namespace arshow {
namespace {

/// A zip whose one file claims another size than it has, in both places where that is recorded.
Bytes ZipClaiming(std::uint32_t size) {
    Bytes zip = MakeZip({{"a.txt", std::string(100'000, 'a')}});
    // The uncompressed size is 22 bytes into the local header at the start of the zip and 24 bytes
    // into the central directory entry, which is found by its signature.
    for (const std::size_t at : {std::size_t(22), AsText(zip).find("PK\1\2") + 24}) {
        // Zip numbers are little-endian, lowest byte first: a size of 10 is written as 10, 0, 0,
        // 0.
        for (int i = 0; i < 4; ++i) zip[at + i] = size >> 8 * i & 0xFF;
    }
    return zip;
}

TEST(Files, APathIsTakenApart) {
    EXPECT_EQ(FolderOf("a/b.c/door.v2.GLB"), "a/b.c");
    EXPECT_EQ(StemOf("a/b.c/door.v2.GLB"), "door.v2");
    // The extension comes back in lower case with its dot, and a dot in a folder's name does not
    // count as one.
    EXPECT_EQ(ExtensionOf("a/b.c/door.v2.GLB"), ".glb");
    EXPECT_EQ(ExtensionOf("b.c/door"), "");
    EXPECT_EQ(FolderOf("door"), "");
    EXPECT_EQ(FolderOf("/door"), "/");
    EXPECT_EQ(PathOf("jar:file:///data/a"), "/data/a");
}

TEST(Files, NoNameLeadsOutOfAFolder) {
    const TempFolder temp;
    const std::string secret = temp.Write("secret", "no");
    temp.Write("route/sub/..a", "yes");
    const auto route = OpenFolder(temp.Path("route"));
    // "..a" is an ordinary name that merely begins with dots, and dots that stay within the folder
    // are resolved.
    for (const char* name : {"sub/..a", "./sub//..a", "sub/../sub/..a"})
        EXPECT_EQ(AsText(route->Read(name)), "yes");

    // "../route/sub/..a" is refused although it would come back inside. The length of 9 keeps the
    // null character and the x; cut at the null, the name would be that of an existing file.
    const std::string outside[] = {
        secret, "../secret", "sub/.././../secret", "../route/sub/..a", {"sub/..a\0x", 9}};
    for (const std::string& name : outside) {
        EXPECT_FALSE(route->Has(name)) << name;
        EXPECT_THROW(route->Read(name), Error) << name;
    }
}

TEST(Files, NoLinkLeadsOutOfAFolder) {
    const TempFolder temp;
    temp.Write("secret", "no");
    temp.Write("route/sub/a", "yes");
    for (const auto& [link, target] :
         {std::pair{"out", "/"}, {"up", ".."}, {"sub/up", "../.."}, {"in", "sub"}})
        std::filesystem::create_symlink(target, temp.Path("route/" + std::string(link)));
    const auto route = OpenFolder(temp.Path("route"));
    // Links are judged by where the path ends: "sub/up" leads above the route, but "route/sub/a"
    // after it leads back in.
    for (const char* name : {"in/a", "sub/up/route/sub/a", "in/../sub/a"}) {
        EXPECT_TRUE(route->Has(name)) << name;
        EXPECT_EQ(AsText(route->Read(name)), "yes") << name;
    }
    // "out/new/file" does not exist, and "up/route/../secret" enters the route only to leave it
    // again. Has, Read and StaysInside must agree on each name.
    for (const std::string name : {"out/etc/passwd", "up/secret", "sub/up/secret", "in/../up/secret",
                                   "out/new/file", "up/route/../secret"}) {
        EXPECT_FALSE(route->Has(name)) << name;
        EXPECT_THAT([&] { route->Read(name); }, FailsWith(name)) << name;
        EXPECT_FALSE(StaysInside("file://" + temp.Path("route"), name)) << name;
    }
}

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
    const TempFolder temp;
    ASSERT_EQ(mkfifo(temp.Path("pipe").c_str(), 0600), 0);
    // A pipe, a folder, a missing file, and five bytes against a limit of four. An ordinary open
    // of a pipe without a writer would wait forever, so a return at all is part of the test.
    for (const std::string& path :
         {temp.Path("pipe"), temp.Path(), temp.Path("none"), temp.Write("long", "12345")}) {
        EXPECT_THAT([&] { ReadFile(path, 4); }, FailsWith(path));
    }
}

TEST(Files, WritingReplacesAFileAndLeavesNothingElseBehind) {
    const TempFolder temp;
    WriteFile(temp.Path("a/b/file"), AsBytes("a longer text"));
    // The shorter text must not keep the tail of the longer one.
    WriteFile(temp.Path("a/b/file"), AsBytes("short"));
    EXPECT_EQ(AsText(ReadFile(temp.Path("a/b/file"))), "short");
    EXPECT_THAT([&] { WriteFile(temp.Path("a/b"), {}); }, FailsWith("a/b"));
    // The three entries are a, a/b and a/b/file. A draft left by the failed write onto a folder
    // would be a fourth.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(temp.Path()), {}), 3);
}

/// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    // _exit ends the child at once, without the exit handlers and buffered output it copied from
    // the test process.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and would look alive.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(Files, OnlyTheDraftsOfEndedProcessesAreRemoved) {
    const TempFolder temp;
    const std::string dead = temp.Write(fmt::format(".draft-{}-1", EndedProcess()), "half a film");
    // Kept are a draft of this running process, one of process 1, one without a process number,
    // and a file that is no draft.
    const std::string kept[] = {temp.Write(fmt::format(".draft-{}-1", getpid()), "being written"),
                                temp.Write(".draft-1-1", "init's"), temp.Write(".draft-x-1", "no process's"),
                                temp.Write("film.mp4", "a film")};
    RemoveDeadDrafts(temp.Path());
    EXPECT_FALSE(std::filesystem::exists(dead));
    for (const std::string& file : kept) EXPECT_TRUE(FileExists(file)) << file;
}

TEST(Zip, GivesItsOwnFilesOnly) {
    // The entry "../out" is in the zip but must not be found, while an empty file counts as
    // present.
    const auto zip = OpenZip(MakeZip({{"./dir/a.txt", "text"}, {"empty", ""}, {"../out", "no"}}), "toy.zip");
    EXPECT_EQ(AsText(zip->Read("dir/../dir/a.txt")), "text");
    EXPECT_TRUE(zip->Read("empty").empty());
    EXPECT_FALSE(zip->Has("../out"));
    EXPECT_THAT([&] { zip->Read("b.txt"); }, FailsWith("toy.zip has no file \"b.txt\""));
}

TEST(Zip, ABrokenOrLyingOneIsRefused) {
    // Claims the true size, so this zip is sound until it is cut or changed below.
    Bytes truncated = ZipClaiming(100'000);
    Bytes damaged = truncated;
    // The record that ends a zip takes at least 22 bytes, so cutting 30 destroys it.
    truncated.resize(truncated.size() - 30);
    damaged[60] ^= 0xFF;
    const std::pair<Bytes, const char*> cases[] = {{{}, "not a whole zip"},
                                                   {truncated, "not a whole zip"},
                                                   {damaged, "Cannot read \"a.txt\""},
                                                   {ZipClaiming(10), "larger than it claims"},
                                                   {ZipClaiming(1u << 31), "too large"}};
    for (const auto& row : cases)
        EXPECT_THAT([&] { OpenZip(row.first, "toy.zip")->Read("a.txt"); }, FailsWith(row.second));
}

}  // namespace
}  // namespace arshow
