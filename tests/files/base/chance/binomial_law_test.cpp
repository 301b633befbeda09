// The binomial law against every outcome of small cases and long-double
// sums far out.
#include "files/base/chance/binomial_law.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "files/base/chance/exact_checks.h"

namespace prognoz {
namespace {

using tests::Choose;
using tests::ExpectRelativelyNear;

// P(X >= k) for X of the binomial law with p = 1/d, exactly: the sum of
// C(n, j) (d-1)^(n-j) over j >= k, out of d^n, for d^n below 2^64.
double ExactTailOfOneIn(int d, int n, int k) {
  std::uint64_t favourable = 0;
  std::uint64_t all = 1;
  for (int i = 0; i < n; ++i) all *= static_cast<std::uint64_t>(d);
  for (int j = k; j <= n; ++j) {
    std::uint64_t ways = Choose(n, j);
    for (int i = 0; i < n - j; ++i) ways *= static_cast<std::uint64_t>(d - 1);
    favourable += ways;
  }
  return static_cast<double>(favourable) / static_cast<double>(all);
}

TEST(BinomialLaw, TailMatchesEveryOutcomeOfSmallCases) {
  struct Case {
    int d, n;  // p = 1/d, n trials
  };
  for (const Case c : {Case{4, 10}, Case{8, 20}, Case{2, 1}, Case{100, 9}}) {
    for (int k = 0; k <= c.n + 1; ++k) {
      SCOPED_TRACE(::testing::Message()
                   << "n " << c.n << ", p 1/" << c.d << ", k " << k);
      const double tail = BinomialUpperTail(c.n, 1.0 / c.d, k);
      if (k > c.n) {
        EXPECT_EQ(tail, 0);
      } else {
        ExpectRelativelyNear(tail, ExactTailOfOneIn(c.d, c.n, k), 1e-13);
      }
    }
  }
}

// The tail summed term by term in long double, whose range holds every
// term of these cases, with C(n, j) built up factor by factor.
double LongDoubleTail(int n, double p, int k) {
  long double choose = 1;
  long double sum = 0;
  const long double q = 1 - static_cast<long double>(p);
  for (int j = 0; j <= n; ++j) {
    if (j >= k)
      sum += choose * std::pow(static_cast<long double>(p), j) *
             std::pow(q, n - j);
    choose = choose * (n - j) / (j + 1);
  }
  return static_cast<double>(sum);
}

struct FarTailCase {
  std::int64_t n;
  double p;
  std::int64_t k;
  double near;  // the order of the tail
};

void ExpectFarTail(const FarTailCase& c) {
  SCOPED_TRACE(::testing::Message()
               << "n " << c.n << ", p " << c.p << ", k " << c.k);
  const double tail = BinomialUpperTail(c.n, c.p, c.k);
  ExpectRelativelyNear(
      tail, LongDoubleTail(static_cast<int>(c.n), c.p, static_cast<int>(c.k)),
      5e-11);
  EXPECT_GT(tail, c.near / 10);
  EXPECT_LT(tail, c.near * 10);
}

TEST(BinomialLaw, TailKeepsItsDigitsFarOut) {
  const FarTailCase cases[] = {
      // Three draws of 100 with a jackpot of 20 combinations of 6 of 49.
      {100, 20.0 / 13983816, 3, 4.730180535279987e-13},
      {100, 20.0 / 13983816, 1, 1.430e-4},
      {3000, 0.01, 20, 0.96},  // below the mean: 1 less the lower tail
      {3000, 0.01, 30, 0.54},
      {3000, 0.01, 31, 0.47},
      {3000, 0.01, 200, 2.66e-95},
      {3000, 0.01, 398, 1e-299},
      {3000, 0.001, 1, 0.95},
  };
  for (const FarTailCase& c : cases) ExpectFarTail(c);
}

TEST(BinomialLaw, TailBelowTheRangeOfDoubleIsZeroNotNan) {
  EXPECT_EQ(BinomialUpperTail(3000, 0.01, 2000), 0);
  EXPECT_EQ(BinomialUpperTail(5, 0, 1), 0);
  EXPECT_EQ(BinomialUpperTail(5, 0, 0), 1);
  EXPECT_EQ(BinomialUpperTail(5, 1, 5), 1);
}
TEST(BinomialLaw, TermsAreTheExactProbabilities) {
  // n = 10, p = 1/4: C(10, k) 3^(10-k) / 4^10.
  for (int k = -1; k <= 11; ++k) {
    std::uint64_t ways = Choose(10, k);
    for (int i = 0; i < 10 - k; ++i) ways *= 3;
    const double exact =
        k < 0 || k > 10 ? 0 : static_cast<double>(ways) / 1048576;
    EXPECT_NEAR(BinomialTerm(10, 0.25, k), exact, 1e-14 * exact) << k;
  }
  EXPECT_EQ(BinomialTerm(5, 0, 0), 1);
  EXPECT_EQ(BinomialTerm(5, 1, 5), 1);
  EXPECT_EQ(BinomialTerm(0, 0.3, 0), 1);
}

TEST(BinomialLaw, LeastCountIsWhereTheTailFirstFallsToAlpha) {
  struct Case {
    std::int64_t n;
    double p;
    double alpha;
    std::int64_t least;
  };
  const Case cases[] = {
      {10, 0.25, 1, 0},
      {10, 0.25, 0.5, 3},      // P(X >= 3) = 0.474, P(X >= 2) = 0.756
      {1, 0.001, 0.0186, 1},   // one draw: reaching the class is enough
      {1, 0.5, 0.4, 2},        // no count gives a tail so small
      {100, 0.0001, 1e-9, 4},  // P(X >= 3) = 1.6e-7, P(X >= 4) = 3.9e-10
  };
  for (const Case& c : cases) {
    const std::int64_t least = LeastCountWithTailAtMost(c.n, c.p, c.alpha);
    EXPECT_EQ(least, c.least) << c.n << " " << c.p << " " << c.alpha;
    EXPECT_LE(BinomialUpperTail(c.n, c.p, least), c.alpha);
    if (least > 0) {
      EXPECT_GT(BinomialUpperTail(c.n, c.p, least - 1), c.alpha);
    }
  }
}

}  // namespace
}  // namespace prognoz
