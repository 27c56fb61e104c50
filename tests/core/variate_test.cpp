// The variability draws follow their distributions: 100,000 draws of each kind against its
// distribution function by a Kolmogorov-Smirnov test at the 1 % level, every draw inside
// its truncation. The distribution functions and the critical value are worked out here,
// apart from the sampler.
#include "sim/variate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vexa::sim {
namespace {

double phi(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The standard normal truncated to [a, b] (in its own units), as a function of z.
double truncatedPhi(double z, double a, double b)
{
    if (z <= a)
        return 0;
    if (z >= b)
        return 1;
    return (phi(z) - phi(a)) / (phi(b) - phi(a));
}

// x with P(K <= x) = 1 - alpha for Kolmogorov's distribution, by bisection on its series.
double kolmogorovQuantile(double alpha)
{
    const auto cdf = [](double x) {
        double sum = 0;
        for (int k = 1; k <= 100; ++k)
            sum += ((k % 2) ? 1.0 : -1.0) * std::exp(-2.0 * k * k * x * x);
        return 1 - 2 * sum;
    };
    double lo = 0.5, hi = 3;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (cdf(mid) < 1 - alpha ? lo : hi) = mid;
    }
    return lo;
}

struct Case
{
    std::string name;
    Distribution d;
    double low; // the truncation the draws must keep to
    double high;
    std::function<double(double)> cdf;      // F(x)
    std::function<double(double)> cdfBelow; // F(x-), the same for a continuous one
};

Distribution normal(double mean, double sd, double lower, double upper)
{
    Distribution d;
    d.kind = Distribution::Kind::Normal;
    d.mean = mean;
    d.sd = sd;
    d.lower = lower;
    d.upper = upper;
    return d;
}

Case normalCase(const std::string& name, double mean, double sd, double lower, double upper)
{
    const double low = std::max(lower, mean - 3 * sd);
    const double high = std::min(upper, mean + 3 * sd);
    const double a = (low - mean) / sd;
    const double b = (high - mean) / sd;
    const auto f = [=](double x) { return truncatedPhi((x - mean) / sd, a, b); };
    return {name, normal(mean, sd, lower, upper), low, high, f, f};
}

Case logNormalCase(double mean, double sd, double lower, double upper)
{
    Distribution d = normal(mean, sd, lower, upper);
    d.kind = Distribution::Kind::LogNormal;
    // The logarithm's parameters from the value's mean and sd.
    const double sigma = std::sqrt(std::log(1 + sd * sd / (mean * mean)));
    const double mu = std::log(mean) - sigma * sigma / 2;
    const double a = (std::log(lower) - mu) / sigma;
    const double b = (std::log(upper) - mu) / sigma;
    const auto f = [=](double x) {
        return x <= 0 ? 0.0 : truncatedPhi((std::log(x) - mu) / sigma, a, b);
    };
    return {"log-normal size with bounds", d, lower, upper, f, f};
}

Case tableCase()
{
    Distribution d;
    d.kind = Distribution::Kind::Table;
    d.values = {0.5, 1, 2};
    d.shares = {50, 30, 20};
    const auto f = [](double x) { return x < 0.5 ? 0.0 : x < 1 ? 0.5 : x < 2 ? 0.8 : 1.0; };
    const auto below = [](double x) { return x <= 0.5 ? 0.0 : x <= 1 ? 0.5 : x <= 2 ? 0.8 : 1.0; };
    return {"table of sizes with shares", d, 0.5, 2, f, below};
}

TEST(Variate, DrawsFollowTheirDistributionsWithinTheirTruncation)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        normalCase("normal coefficient within +-3 sd", 0.35, 0.05, 0, 1),
        normalCase("normal coefficient cut at 1", 0.92, 0.06, 0, 1),
        normalCase("normal roughness cut at 0", 0.1, 0.08, 0, inf),
        normalCase("normal size with bounds", 1.0, 0.3, 0.6, 1.5),
        logNormalCase(1.0, 0.5, 0.3, 3.0),
        tableCase(),
    };
    const int n = 100000;
    const double critical =
        kolmogorovQuantile(0.01) / (std::sqrt(double(n)) + 0.12 + 0.11 / std::sqrt(double(n)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariateStream stream(20270102);
        std::vector<double> x(n);
        for (double& v : x)
            v = stream.draw(c.d);
        std::sort(x.begin(), x.end());
        EXPECT_GE(x.front(), c.low);
        EXPECT_LE(x.back(), c.high);
        // The largest gap between the draws' step function and F, on both sides of each
        // distinct value (for a table, where F jumps).
        double D = 0;
        for (size_t i = 0; i < x.size();) {
            size_t j = i;
            while (j < x.size() && x[j] == x[i])
                ++j;
            D = std::max({D, std::fabs(double(j) / n - c.cdf(x[i])),
                          std::fabs(double(i) / n - c.cdfBelow(x[i]))});
            i = j;
        }
        EXPECT_LT(D, critical) << "D = " << D;
    }
}

TEST(Variate, NormalQuantileInvertsTheDistributionFunction)
{
    for (double p : {1e-12, 1e-6, 0.001, 0.02425, 0.2, 0.5, 0.8, 0.97575, 0.999, 1 - 1e-9})
        EXPECT_NEAR(phi(standardNormalQuantile(p)), p, 1e-14 + p * 1e-12) << p;
}

TEST(Variate, AFixedValueAndAZeroSpreadDrawTheMean)
{
    VariateStream stream(1);
    EXPECT_EQ(stream.draw(Distribution::fixed(0.35)), 0.35);
    EXPECT_EQ(stream.draw(normal(0.35, 0, 0, 1)), 0.35);
}

} // namespace
} // namespace vexa::sim
