//===- DecimalText.cpp - Decimal text of wide integers --------------------===//
//
// Divide and conquer: a number below 10^(2k) is split by 10^k into a high and
// a low half of k digits each. The divisions use Barrett reduction with
// reciprocals found by Newton's iteration, and the products Karatsuba's
// method, so the whole conversion costs a few multiplications per level.
//
//===----------------------------------------------------------------------===//

#include "DecimalText.h"

#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/SmallString.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

using llvm::APInt;

namespace {

/// Up to this width APInt's own conversion and division beat splitting and
/// Barrett's.
constexpr unsigned kDirectBits = 1024;
/// The most digits in one of the chunks that APInt prints directly.
constexpr unsigned kChunkDigits = 128;
/// Below this many words per operand the schoolbook product is faster.
constexpr unsigned kKaratsubaWords = 40;

/// `value` cut to its active bits, at least one.
APInt trimmed(const APInt &value) {
  return value.trunc(std::max(1u, value.getActiveBits()));
}

/// The exact unsigned product, as wide as both operands together.
APInt multiply(const APInt &lhs, const APInt &rhs) {
  unsigned width = lhs.getBitWidth() + rhs.getBitWidth();
  // Leading zero words would only cost time.
  if (lhs.getActiveBits() + APInt::APINT_BITS_PER_WORD <= lhs.getBitWidth() ||
      rhs.getActiveBits() + APInt::APINT_BITS_PER_WORD <= rhs.getBitWidth())
    return multiply(trimmed(lhs), trimmed(rhs)).zext(width);
  unsigned lhsWords = lhs.getNumWords(), rhsWords = rhs.getNumWords();
  if (std::min(lhsWords, rhsWords) < kKaratsubaWords) {
    llvm::SmallVector<APInt::WordType> words(lhsWords + rhsWords);
    APInt::tcFullMultiply(words.data(), lhs.getRawData(), rhs.getRawData(),
                          lhsWords, rhsWords);
    return APInt(APInt::APINT_BITS_PER_WORD * words.size(),
                 llvm::ArrayRef(words))
        .trunc(width);
  }

  // Split both at half the longer operand, on a word boundary.
  unsigned half =
      APInt::APINT_BITS_PER_WORD * (std::max(lhsWords, rhsWords) / 2);
  auto low = [&](const APInt &v) {
    return v.trunc(std::min(half, v.getBitWidth()));
  };
  auto high = [&](const APInt &v) {
    return v.getBitWidth() > half ? v.lshr(half).trunc(v.getBitWidth() - half)
                                  : APInt(1, 0);
  };
  APInt lhsLow = low(lhs), lhsHigh = high(lhs);
  APInt rhsLow = low(rhs), rhsHigh = high(rhs);
  if (lhs.getBitWidth() <= half || rhs.getBitWidth() <= half) {
    // One operand is short: split only the long one.
    const APInt &shortOp = lhs.getBitWidth() <= half ? lhs : rhs;
    const APInt &longLow = lhs.getBitWidth() <= half ? rhsLow : lhsLow;
    const APInt &longHigh = lhs.getBitWidth() <= half ? rhsHigh : lhsHigh;
    APInt result = multiply(longLow, shortOp).zext(width);
    result += multiply(longHigh, shortOp).zext(width).shl(half);
    return result;
  }

  auto sum = [](const APInt &a, const APInt &b) {
    unsigned w = std::max(a.getBitWidth(), b.getBitWidth()) + 1;
    return a.zext(w) + b.zext(w);
  };
  APInt lowProduct = multiply(lhsLow, rhsLow);
  APInt highProduct = multiply(lhsHigh, rhsHigh);
  APInt middle = multiply(sum(lhsLow, lhsHigh), sum(rhsLow, rhsHigh));
  middle -= lowProduct.zext(middle.getBitWidth());
  middle -= highProduct.zext(middle.getBitWidth());

  // The sum is below 2^width, so arithmetic modulo 2^width is exact.
  APInt result = lowProduct.zext(width);
  result += middle.zextOrTrunc(width).shl(half);
  result += highProduct.zextOrTrunc(width).shl(2 * half);
  return result;
}

/// floor(2^(2m) / p) for p of exactly m bits, give or take a few units.
APInt reciprocal(const APInt &p) {
  unsigned m = p.getBitWidth();
  unsigned width = 2 * m + 4;
  APInt scale = APInt::getOneBitSet(width, 2 * m);
  if (m <= 2 * kDirectBits)
    return trimmed(scale.udiv(p.zext(width)));

  // Newton's step from the reciprocal of the top bits doubles the correct
  // bits; the margin leaves an error of a few units.
  unsigned top = m / 2 + 16;
  APInt estimate = reciprocal(p.lshr(m - top).trunc(top)).zext(width);
  estimate <<= m - top;
  APInt error = scale - multiply(p, estimate).zextOrTrunc(width);
  if (error.isNegative())
    estimate -= multiply(estimate, -error).lshr(2 * m).zextOrTrunc(width);
  else
    estimate += multiply(estimate, error).lshr(2 * m).zextOrTrunc(width);
  return trimmed(estimate);
}

/// A power of ten P of m bits and, for a wide one, about floor(2^(2m) / P),
/// which turns division by P of any number below P^2 into two products.
struct Divisor {
  explicit Divisor(const APInt &power) : value(trimmed(power)) {
    if (value.getBitWidth() > kDirectBits)
      inverse = reciprocal(value);
  }
  APInt value;
  APInt inverse;
};

/// Quotient and remainder of `x` by `d`, for `x` below the square of `d`.
std::pair<APInt, APInt> divide(const APInt &x, const Divisor &d) {
  unsigned m = d.value.getBitWidth();
  unsigned width = std::max(x.getBitWidth(), m) + 1;
  APInt wide = x.zext(width);
  APInt divisor = d.value.zext(width);
  if (m <= kDirectBits) {
    APInt quotient, remainder;
    APInt::udivrem(wide, divisor, quotient, remainder);
    return {trimmed(quotient), trimmed(remainder)};
  }
  // The estimate is a few units off either way.
  APInt quotient =
      multiply(wide.lshr(m - 1), d.inverse).lshr(m + 1).zextOrTrunc(width);
  APInt product = multiply(quotient, d.value).zextOrTrunc(width);
  while (product.ugt(wide)) {
    product -= divisor;
    --quotient;
  }
  APInt remainder = wide - product;
  while (remainder.uge(divisor)) {
    remainder -= divisor;
    ++quotient;
  }
  return {trimmed(quotient), trimmed(remainder)};
}

/// Splits numbers into chunks of `chunkDigits` digits: powers[i] stands for
/// 10^(chunkDigits * 2^i).
struct Splitter {
  unsigned chunkDigits;
  llvm::SmallVector<Divisor> powers;

  /// Appends `x`, which is below 10^(chunkDigits * 2^level), with exactly
  /// that many digits if `padded`.
  void append(const APInt &x, unsigned level, bool padded,
              llvm::SmallVectorImpl<char> &text) const {
    if (level == 0) {
      llvm::SmallString<2 * kChunkDigits> digits;
      x.toString(digits, /*Radix=*/10, /*Signed=*/false);
      if (padded)
        text.append(chunkDigits - digits.size(), '0');
      text.append(digits.begin(), digits.end());
      return;
    }
    auto [high, low] = divide(x, powers[level - 1]);
    bool printHigh = padded || !high.isZero();
    if (printHigh)
      append(high, level - 1, padded, text);
    append(low, level - 1, /*padded=*/printHigh, text);
  }
};

} // namespace

void korvo::ExportSystemC::appendDecimal(const APInt &value, bool isSigned,
                                         llvm::SmallVectorImpl<char> &text) {
  bool negative = isSigned && value.isNegative();
  // Most values fit a word, whose digits need no APInt arithmetic.
  if (value.getBitWidth() <= 64) {
    uint64_t magnitude = isSigned ? value.getSExtValue() : value.getZExtValue();
    // Negated in unsigned arithmetic, which the signed minimum survives.
    if (negative)
      magnitude = 0 - magnitude;
    char digits[20];
    char *first = std::end(digits);
    do {
      *--first = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
      text.push_back('-');
    text.append(first, std::end(digits));
    return;
  }
  // The signed minimum negates to itself, which read unsigned is its
  // magnitude.
  APInt magnitude = negative ? -value : value;
  if (magnitude.getActiveBits() <= kDirectBits) {
    value.toString(text, /*Radix=*/10, isSigned, /*formatAsCLiteral=*/false,
                   /*UpperCase=*/true, /*InsertSeparators=*/false);
    return;
  }
  if (negative)
    text.push_back('-');
  magnitude = trimmed(magnitude);

  // At most `digits` digits, in 2^levels chunks of at most kChunkDigits, so
  // that every split halves the digits.
  unsigned digits =
      static_cast<unsigned>(magnitude.getBitWidth() * 0.30103) + 1;
  unsigned levels = 0;
  while (((digits - 1) >> levels) + 1 > kChunkDigits)
    ++levels;
  Splitter splitter{((digits - 1) >> levels) + 1, {}};
  APInt power =
      llvm::APIntOps::pow(APInt(kDirectBits, 10), splitter.chunkDigits);
  for (unsigned level = 0; level < levels; ++level) {
    splitter.powers.emplace_back(power);
    if (level + 1 < levels)
      power =
          multiply(splitter.powers.back().value, splitter.powers.back().value);
  }
  splitter.append(magnitude, levels, /*padded=*/false, text);
}
