// Inverse-transform sampling: u is mapped into the distribution function's values over
// the truncation and taken through the quantile, so no draw is ever rejected.
#include "sim/variate.h"

#include <algorithm>
#include <cmath>

namespace vexa::sim {

double standardNormalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

double standardNormalQuantile(double p)
{
    // Acklam's rational approximation (relative error 1.15e-9), then one Halley step on
    // the exact distribution function.
    static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,
                               -2.759285104469687e+02, 1.383577518672690e+02,
                               -3.066479806614716e+01, 2.506628277459239e+00};
    static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02,
                               -1.556989798598866e+02, 6.680131188771972e+01,
                               -1.328068155288572e+01};
    static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01,
                               -2.400758277161838e+00, -2.549732539343734e+00,
                               4.374664141464968e+00,  2.938163982698783e+00};
    static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                               3.754408661907416e+00};
    const double low = 0.02425;
    double x = 0;
    if (p < low) {
        const double q = std::sqrt(-2 * std::log(p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else if (p <= 1 - low) {
        const double q = p - 0.5;
        const double r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    } else {
        const double q = std::sqrt(-2 * std::log1p(-p));
        x = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    const double e = standardNormalCdf(x) - p;
    const double u = e * std::sqrt(2 * 3.14159265358979323846) * std::exp(x * x / 2);
    return x - u / (1 + x * u / 2);
}

namespace {

// The log-normal's parameters from the value's mean and sd.
struct LogParameters
{
    double mu;
    double sigma;
};
LogParameters logParameters(const Distribution& d)
{
    const double s2 = std::log1p((d.sd * d.sd) / (d.mean * d.mean));
    return {std::log(d.mean) - s2 / 2, std::sqrt(s2)};
}

} // namespace

double quantileOf(const Distribution& d, double u)
{
    const Truncation t = truncationOf(d);
    switch (d.kind) {
    case Distribution::Kind::Normal: {
        if (d.sd == 0)
            return d.mean;
        const double fa = standardNormalCdf((t.low - d.mean) / d.sd);
        const double fb = standardNormalCdf((t.high - d.mean) / d.sd);
        const double x = d.mean + d.sd * standardNormalQuantile(fa + u * (fb - fa));
        return std::clamp(x, t.low, t.high);
    }
    case Distribution::Kind::LogNormal: {
        if (d.sd == 0)
            return d.mean;
        const LogParameters lp = logParameters(d);
        const double fa = t.low > 0 ? standardNormalCdf((std::log(t.low) - lp.mu) / lp.sigma) : 0;
        const double fb =
            std::isinf(t.high) ? 1 : standardNormalCdf((std::log(t.high) - lp.mu) / lp.sigma);
        const double x = std::exp(lp.mu + lp.sigma * standardNormalQuantile(fa + u * (fb - fa)));
        return std::clamp(x, t.low, t.high);
    }
    case Distribution::Kind::Table: {
        double total = 0;
        for (double s : d.shares)
            total += s;
        double cumulative = 0;
        for (size_t i = 0; i < d.values.size(); ++i) {
            cumulative += d.shares[i];
            if (u * total < cumulative)
                return d.values[i];
        }
        return d.values.back();
    }
    case Distribution::Kind::Fixed:
        break;
    }
    return d.mean;
}

std::uint64_t variateStreamSeed(std::uint64_t runStreamSeed, int rock)
{
    // A fixed odd word apart from the motion's stream of the same rock.
    return rockStreamSeed(SplitMix64::mix(runStreamSeed ^ 0xA5A5F00DC0FFEE11u), rock);
}

} // namespace vexa::sim
