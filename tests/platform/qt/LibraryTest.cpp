// Libraries by DOS name: found in the program's folder without regard to
// case, initialisation run with the function table (the library registers a
// class and bitmaps), windows of its class work, a missing library reports
// failure, freeing drops its class.
#include "platform/qt/Gdi.h"
#include "platform/qt/LibraryLoader.h"
#include "platform/qt/ResourceModule.h"
#include "tests/platform/qt/PlatformFixture.h"

#include <cstdlib>
#include <filesystem>

namespace ldg::plat::test {
namespace {

class LibraryTest : public PlatformTest {};

TEST_F(LibraryTest, MissingLibraryReportsFailure)
{
    EXPECT_EQ(loadLibrary("BWCCX.DLL"), nullptr);
    EXPECT_TRUE(LibraryLoader::instance().resolve("BWCCX.DLL").empty());
}

TEST_F(LibraryTest, FoundByDosNameInTheProgramFolder)
{
    ASSERT_NE(std::getenv("LEDGORA_BIN_DIR"), nullptr) << "ctest sets the program folder";
    const std::string path = LibraryLoader::instance().resolve("C:\\LDG\\LDGTEST.DLL");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(path.size() - 11), "ldgtest.dll");
    EXPECT_EQ(LibraryLoader::instance().resolve("ldgtest"), path);
}

TEST_F(LibraryTest, InitialisationRegistersTheClassAndFreeingDropsIt)
{
    ASSERT_EQ(ClassRegistry::instance().find("LDGTestBtn"), nullptr);
    Hinstance lib = loadLibrary("LDGTEST.DLL");
    ASSERT_NE(lib, nullptr);
    ASSERT_NE(ClassRegistry::instance().find("ldgtestbtn"), nullptr);

    const Hwnd parent = makeTopLevel(200, 100);
    const Hwnd button = createWindow("LDGTestBtn", "", WS_CHILD | WS_VISIBLE, 4, 8, 31, 31, parent, 23);
    ASSERT_NE(button, 0u);
    EXPECT_EQ(sendMessage(button, WM_USER, 0, 0), 1);   // its WM_CREATE ran inside the library
    const QImage shot = grabClient(button);
    EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(20, 20), qRgb(255, 255, 255));
    messageLog().clear();
    sendMessage(button, WM_LBUTTONUP, 0, 0);
    const auto commands = logged(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 23u);
    EXPECT_EQ(loWord(static_cast<std::uintptr_t>(commands[0].lParam)), button);
    EXPECT_EQ(hiWord(static_cast<std::uintptr_t>(commands[0].lParam)), BN_CLICKED);

    Hbitmap pattern = loadBitmap(lib, 100);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(getBitmapSize(pattern), (Size{2, 2}));
    deleteObject(pattern);
    Hbitmap named = loadBitmap(lib, "left");
    EXPECT_NE(named, nullptr);
    deleteObject(named);
    EXPECT_EQ(loadBitmap(lib, 101), nullptr);

    EXPECT_TRUE(freeLibrary(lib));
    EXPECT_EQ(ClassRegistry::instance().find("LDGTestBtn"), nullptr);
    EXPECT_FALSE(isWindow(button));   // nothing of the library stays callable
    EXPECT_FALSE(freeLibrary(lib));
}

// The Windows directory comes after the program's folder; the file name may
// be spelt in any case there too.
TEST_F(LibraryTest, FoundInAFurtherFolderAfterTheProgramFolder)
{
    namespace fs = std::filesystem;
    const fs::path bin = std::getenv("LEDGORA_BIN_DIR");
    const fs::path empty = fs::path(::testing::TempDir()) / "ldg_empty_bin";
    const fs::path windows = fs::path(::testing::TempDir()) / "ldg_windows";
    fs::create_directories(empty);
    fs::create_directories(windows);
    fs::copy_file(bin / "ldgtest.dll", windows / "LdgTest.DLL", fs::copy_options::overwrite_existing);
    ::setenv("LEDGORA_BIN_DIR", empty.c_str(), 1);
    EXPECT_EQ(loadLibrary("LDGTEST.DLL"), nullptr);
    LibraryLoader::instance().addSearchDir(windows.string());
    Hinstance lib = loadLibrary("LDGTEST.DLL");
    EXPECT_NE(lib, nullptr);
    EXPECT_NE(ClassRegistry::instance().find("LDGTestBtn"), nullptr);
    EXPECT_TRUE(freeLibrary(lib));
    LibraryLoader::instance().removeSearchDir(windows.string());
    ::setenv("LEDGORA_BIN_DIR", bin.c_str(), 1);
    fs::remove_all(empty);
    fs::remove_all(windows);
}

} // namespace
} // namespace ldg::plat::test
