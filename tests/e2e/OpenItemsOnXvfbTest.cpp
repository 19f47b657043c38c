// Open items end to end, with real keys on the real program: a new year,
// then open-items mode: capture an item, record a partial payment and book
// it into the year, leave the mode with saving, close the year with saving
// and end. Start again and pass through open-items mode; then ldg.op and the
// year file are read byte by byte, by the record layout, right here.
#include "LdgDesktop.h"

#include "platform/dos/DosFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

namespace ldg::test {

namespace {

std::tm today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string todayText()
{
    const std::tm t = today();
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return text;
}

// The file's bytes, read through the emulated PC.
std::string fileBytes(const std::string& dosPath)
{
    dos::DosFile file = dos::DosFile::open(dosPath);
    std::string bytes;
    if (!file.isOpen())
        return bytes;
    bytes.resize(static_cast<std::size_t>(file.size()));
    file.read(bytes.data(), bytes.size());
    return bytes;
}

// Every byte combined with 0xA7 and inverted; its own inverse.
std::string unscrambled(std::string bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(~(static_cast<unsigned char>(c) ^ 0xA7));
    return bytes;
}

unsigned u16(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}
uint32_t u32(const std::string& b, std::size_t at)
{
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}
float f32(const std::string& b, std::size_t at)
{
    const uint32_t bits = u32(b, at);
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// A zero-terminated text in a field of `width` bytes; every byte behind the
// zero must be zero too.
std::string text(const std::string& b, std::size_t at, std::size_t width)
{
    const std::string field = b.substr(at, width);
    const std::size_t end = field.find('\0');
    EXPECT_NE(end, std::string::npos) << "field at " << at << " has no zero";
    EXPECT_EQ(field.find_first_not_of('\0', end), std::string::npos) << "bytes behind the text at " << at;
    return field.substr(0, end);
}

} // namespace

class OpenItemsDay : public LdgDesktop {
protected:
    void inDialog(const std::string& name, const std::function<void()>& keys)
    {
        const std::string dialog = desktop().window(name);
        ASSERT_FALSE(dialog.empty()) << "dialog " << name << " did not open";
        desktop().focus(dialog);
        keys();
        ASSERT_TRUE(desktop().gone(name)) << "dialog " << name << " stayed open";
    }
    // Message boxes and the yes/no dialogs share the frame's caption.
    void inBox(const std::string& frame, const std::string& keys)
    {
        const std::string box = desktop().windowOtherThan("^Ledgora$", frame);
        ASSERT_FALSE(box.empty()) << "no message box";
        desktop().focus(box);
        desktop().key(keys);
        for (int i = 0; i < 100 && desktop().windows("^Ledgora$").size() > 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(desktop().windows("^Ledgora$").size(), 1u) << "the box stayed open";
        focusFrame(frame);
    }
    void focusFrame(const std::string& frame) { desktop().focus(frame, 500, 400); }
};

TEST_F(OpenItemsDay, CaptureAPartialPaymentBookedIntoTheYearSaveAndReadTheFiles)
{
    const Desktop& d = desktop();
    startProgram();
    std::string frame = d.window("^Ledgora$");
    ASSERT_FALSE(frame.empty());
    focusFrame(frame);
    d.key("alt+d n");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Neuen Jahrgang anlegen$", [&] { d.key("Return"); }));
    ASSERT_NO_FATAL_FAILURE(inDialog("^Anfangsbestand", [&] {
        d.type("500");
        d.key("Return");
    }));

    // There is no ldg.op yet: the mode says so and starts empty.
    focusFrame(frame);
    d.key("alt+p o");
    ASSERT_NO_FATAL_FAILURE(inBox(frame, "Return"));
    d.key("Insert");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Offenen Posten erfassen$", [&] {
        d.key("alt+u");
        d.type("Rechnung 4711");
        d.key("alt+t");
        d.type("100");
        d.key("Return Escape");
    }));

    // 40 of the proposed 100,00, booked into the year.
    focusFrame(frame);
    d.key("Return");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Zahlungseingang verbuchen$", [&] {
        d.key("alt+t End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
        d.type("40");
        d.key("Return");
        ASSERT_NO_FATAL_FAILURE(inBox(frame, "alt+j"));
    }));

    // Back to the year with saving, then close it with saving and end.
    focusFrame(frame);
    d.key("alt+o b");
    ASSERT_NO_FATAL_FAILURE(inBox(frame, "alt+j"));
    d.key("alt+d s");
    ASSERT_NO_FATAL_FAILURE(inBox(frame, "alt+j"));
    d.key("alt+F4");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Info", [&] { d.key("Return"); }));
    ASSERT_EQ(programEnded(), 0);

    // Again: the list loads without a word, and leaving unchanged asks nothing.
    startProgram();
    frame = d.window("^Ledgora$");
    ASSERT_FALSE(frame.empty());
    focusFrame(frame);
    d.key("alt+d f");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Jahrgang .+ffnen$", [&] { d.key("Return"); }));
    focusFrame(frame);
    d.key("alt+p o");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(d.windows("^Ledgora$").size(), 1u) << "opening the list showed a message";
    d.key("alt+o b");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(d.windows("^Ledgora$").size(), 1u) << "leaving an unchanged list asked";
    d.key("alt+F4");
    ASSERT_NO_FATAL_FAILURE(inDialog("^Info", [&] { d.key("Return"); }));
    ASSERT_EQ(programEnded(), 0);

    const std::string date = todayText();
    const std::string key = std::string("    0") + date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2);
    const int month = today().tm_mon + 1;

    // ldg.op: the scrambled header, then the payment and its item: the
    // payment has the item's key and goes in front of it.
    const std::string op = fileBytes("C:\\LDG\\ldg.op");
    ASSERT_EQ(op.size(), 40u + 2 * 182u);
    const std::string header = unscrambled(op.substr(0, 40));
    EXPECT_EQ(u16(header, 0), 0x0F0Du);
    EXPECT_EQ(u32(header, 2), 1u);
    const bool scrambled = u16(header, 6) == 1;
    for (int i = 0; i < 2; ++i) {
        std::string r = op.substr(40 + 182 * static_cast<std::size_t>(i), 182);
        if (scrambled)
            r = unscrambled(r);
        const bool item = i == 1;
        SCOPED_TRACE(item ? "item" : "payment");
        EXPECT_EQ(text(r, 0, 24), key);
        EXPECT_EQ(u32(r, 24), 0u);
        EXPECT_EQ(text(r, 28, 11), date);
        EXPECT_EQ(text(r, 39, 41), "Rechnung 4711");
        EXPECT_EQ(f32(r, 80), item ? 100.0f : 0.0f);
        EXPECT_EQ(f32(r, 84), 40.0f);
        // The VAT rate the demo settings propose.
        EXPECT_EQ(f32(r, 88), item ? 19.0f : 0.0f);
        EXPECT_EQ(text(r, 92, 48), item ? "Bank" : "Teilzahlung");
        EXPECT_EQ(u16(r, 140), static_cast<unsigned>(month));
        EXPECT_EQ(r.substr(142), std::string(40, '\0'));
    }

    // The year file: the header, then the payment as income voucher 1.
    const std::tm t = today();
    const int year = t.tm_year + 1900;
    char name[48];
    std::snprintf(name, sizeof name, "C:\\LDG\\ldg.%02d", year >= 2000 ? year - 2000 : year - 1900);
    const std::string volume = fileBytes(name);
    ASSERT_EQ(volume.size(), 1038u + 170u);
    const std::string yearHeader = unscrambled(volume.substr(0, 1038));
    EXPECT_EQ(u16(yearHeader, 0), 0x0F0Du);
    EXPECT_EQ(f32(yearHeader, 2), 500.0f);
    EXPECT_EQ(u16(yearHeader, 10), static_cast<unsigned>(year));
    std::string v = volume.substr(1038);
    if (u16(yearHeader, 12) == 1)
        v = unscrambled(v);
    EXPECT_EQ(text(v, 16, 11), date);
    EXPECT_EQ(text(v, 27, 6), "    1");
    EXPECT_EQ(text(v, 33, 41), "Rechnung 4711");
    EXPECT_EQ(f32(v, 74), 40.0f);
    EXPECT_EQ(f32(v, 78), 0.0f);
    EXPECT_EQ(f32(v, 82), 19.0f);
    EXPECT_EQ(text(v, 86, 50), "Bank");
    EXPECT_EQ(u16(v, 136), static_cast<unsigned>(month));
    EXPECT_EQ(u16(v, 138), 0u);
}

} // namespace ldg::test
