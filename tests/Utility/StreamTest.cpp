/*
 * Writes values to an output stream, compares the exact bytes and reads them back. The bytes carry
 * no type marks, so reads must follow the order and types of the writes. A read past the end does
 * not throw; the stream remembers it in a flag.
 */
#include <gtest/gtest.h>

#include "KXIStream.h"
#include "KXOStream.h"
#include "LogCapture.h"

using namespace KXFoundation;
using namespace std::literals;

TEST(Streams, StoreLittleEndianWithFourByteLongs) {
    OStream out;
    out.Write(true);
    out.Write(short{-2});
    out.Write(-3L);
    out.Write(0x0102030405060708ULL);
    out.Write(1.0f);
    out.Write("ab"s);
    out.Write("");
    // A long takes four bytes whatever its size in memory, and a text is its four-byte length
    // followed by its characters. The sv suffix keeps the zero bytes inside the literal.
    ASSERT_EQ(out.View(),
              "\x01\xfe\xff\xfd\xff\xff\xff\x08\x07\x06\x05\x04\x03\x02\x01\0\0\x80\x3f\x02\0\0\0ab\0\0\0\0"sv);

    IStream in(out.View());
    EXPECT_TRUE(in.Get<bool>());
    EXPECT_EQ(in.Get<short>(), -2);
    EXPECT_EQ(in.Get<long>(), -3);
    EXPECT_EQ(in.Get<unsigned long long>(), 0x0102030405060708ULL);
    EXPECT_EQ(in.Get<float>(), 1.0f);
    EXPECT_EQ(in.Get<std::string>(), "ab");
    EXPECT_EQ(in.Get<std::string>(), "");
    EXPECT_FALSE(in.HasShortRead());
}

TEST(Streams, FollowTheWorkingByteOrder) {
    GetGlobalByteOrder().SetWorkingEndianType(EEndianType::Big);
    OStream out;
    out.Write(uint16_t{0x0102});
    out.Write(1.0);
    IStream in(out.View());
    const auto number = in.Get<uint16_t>();
    const auto real = in.Get<double>();
    // The byte order is global, so it is put back before the checks and later tests find
    // little-endian again.
    GetGlobalByteOrder().SetWorkingEndianType(EEndianType::Little);

    EXPECT_EQ(out.View(), "\x01\x02\x3f\xf0\0\0\0\0\0\0"sv);
    EXPECT_EQ(number, 0x0102);
    EXPECT_EQ(real, 1.0);
}

TEST(Streams, AShortReadTakesWhatThereIsAndIsRemembered) {
    IStream in("\x01\x02"sv);
    uint32_t value = 0xAABBCCDD;
    in.Read(value);
    // Only the two lowest bytes are replaced, by 01 and 02; the upper half keeps its AABB.
    EXPECT_EQ(value, 0xAABB0201);
    EXPECT_EQ(in.GetPosition(), 2u);

    in.SetPosition(-2, SeekOrigin::Current);
    EXPECT_EQ(in.Get<uint8_t>(), 1);
    EXPECT_TRUE(in.HasShortRead());
}

TEST(Streams, ATextThatOverrunsIsPaddedUnlessItsCountIsAbsurd) {
    EXPECT_EQ(IStream("\x04\0\0\0xy"sv).Get<std::string>(), "xy\0\0"s);

    IStream damaged("\xff\xff\xff\xffxy"sv);
    const auto text = damaged.Get<std::string>();
    EXPECT_EQ(text, "");
    // A length of 0xFFFFFFFF must not lead to an allocation of that size.
    EXPECT_LT(text.capacity(), 100u);
    EXPECT_TRUE(damaged.HasShortRead());
}

TEST(Streams, MisuseIsLoggedAndHarmless) {
    test::LogCapture log;
    IStream in("abcd"sv);
    EXPECT_EQ(in.ReadData(nullptr, 1), 0u);
    in.SetPosition(10, SeekOrigin::Begin);
    in.SetPosition(0, SeekOrigin::End);
    // A position beyond the end is kept, here 10 in a text of 4, and a seek from the end does not
    // move it. Reading there gives 0.
    EXPECT_EQ(in.GetPosition(), 10u);
    EXPECT_EQ(in.Get<int>(), 0);

    OStream out;
    out.Write('a');
    out.WriteData(nullptr, 4);
    out.Reserve(100);
    EXPECT_EQ(out.View(), "a");
    EXPECT_EQ(log.lines.size(), 5u) << log.errors();
}
