//===- DecimalTextTest.cpp - Decimal text of wide integers ----------------===//
//
// The split conversion, and the shortcut for values of one word, must give
// APInt's own text at every width where APInt is fast enough to compare with.
//
//===----------------------------------------------------------------------===//

#include "DecimalText.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallString.h"

#include "gtest/gtest.h"

#include <random>

using korvo::ExportSystemC::appendDecimal;
using llvm::APInt;

namespace {

std::string expected(const APInt &value, bool isSigned) {
  llvm::SmallString<64> text;
  value.toString(text, /*Radix=*/10, isSigned, /*formatAsCLiteral=*/false,
                 /*UpperCase=*/true, /*InsertSeparators=*/false);
  return std::string(text);
}

std::string actual(const APInt &value, bool isSigned) {
  llvm::SmallString<64> text;
  appendDecimal(value, isSigned, text);
  return std::string(text);
}

void expectLikeAPInt(const APInt &value, const char *what) {
  for (bool isSigned : {false, true})
    ASSERT_EQ(actual(value, isSigned), expected(value, isSigned))
        << what << ", width " << value.getBitWidth()
        << (isSigned ? ", signed" : ", unsigned");
}

APInt powerOfTen(unsigned width, unsigned exponent) {
  return llvm::APIntOps::pow(APInt(width, 10), exponent);
}

// Widths of one word, around the word size, the direct-conversion limit
// (1024 bits), the schoolbook limit of the products (40 words) and the chunk
// of 128 digits, then well into the split range.
constexpr unsigned kWidths[] = {1,    2,    8,    32,   63,   64,   65,   127,
                                128,  425,  426,  1023, 1024, 1025, 1088, 2559,
                                2560, 2561, 4096, 5003, 8192, 21000};

TEST(DecimalText, SpecialValuesAtEveryWidth) {
  for (unsigned width : kWidths) {
    expectLikeAPInt(APInt(width, 0), "zero");
    expectLikeAPInt(APInt(width, 1), "one");
    expectLikeAPInt(APInt::getAllOnes(width), "all ones");
    expectLikeAPInt(APInt::getSignedMinValue(width), "signed minimum");
    expectLikeAPInt(APInt::getSignedMaxValue(width), "signed maximum");
    expectLikeAPInt(APInt::getOneBitSet(width, width - 1) - 1, "2^(w-1) - 1");
  }
}

TEST(DecimalText, PowersOfTenAndTheirNeighbours) {
  // 10^(128 * 2^k) are the splitting powers; the text of each has one more
  // digit than every smaller number.
  for (unsigned exponent : {19u, 20u, 127u, 128u, 129u, 255u, 256u, 257u, 511u,
                            512u, 513u, 1024u, 2048u, 4096u, 5000u}) {
    unsigned width = exponent * 4 + 8;
    APInt power = powerOfTen(width, exponent);
    expectLikeAPInt(power, "10^k");
    expectLikeAPInt(power - 1, "10^k - 1");
    expectLikeAPInt(power + 1, "10^k + 1");
    expectLikeAPInt(-power, "-10^k");
    // Zeros inside a chunk and whole chunks of zeros need padding.
    expectLikeAPInt(power * 7 + 3, "7 * 10^k + 3");
  }
}

TEST(DecimalText, SeededRandomValues) {
  std::mt19937_64 random(20261223);
  for (unsigned width : kWidths) {
    for (int round = 0; round < 6; ++round) {
      llvm::SmallVector<uint64_t> words(APInt::getNumWords(width));
      for (uint64_t &word : words) {
        switch (round % 3) {
        case 0: // dense
          word = random();
          break;
        case 1: // sparse
          word = random() & random() & random() & random();
          break;
        default: // long runs of ones and zeros
          word = random() % 4 == 0 ? random() : (random() % 2 ? ~0ull : 0);
        }
      }
      APInt value(width, llvm::ArrayRef(words));
      // Fewer active bits than the width, from time to time.
      if (round >= 3)
        value.lshrInPlace(random() % width);
      expectLikeAPInt(value, "random");
    }
  }
}

TEST(DecimalText, AppendsToWhatIsThere) {
  llvm::SmallString<16> text("x=");
  APInt wide = powerOfTen(4000, 900) + 5;
  appendDecimal(wide, /*isSigned=*/false, text);
  EXPECT_EQ(std::string(text), "x=" + expected(wide, false));
}

} // namespace
