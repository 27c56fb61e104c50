#include "analysis/sample_distance.h"

#include <algorithm>
#include <cmath>

namespace vexa::analysis {

namespace {

// Walks the pooled sample in order, calling step(z, F(z), G(z), next z) at each distinct
// value, F and G taken just after z.
template <typename Step>
void walkPooled(const std::vector<double>& a, const std::vector<double>& b, Step step)
{
    const double n = static_cast<double>(a.size());
    const double m = static_cast<double>(b.size());
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const double z = j == b.size() || (i < a.size() && a[i] <= b[j]) ? a[i] : b[j];
        size_t tiedA = 0, tiedB = 0;
        while (i < a.size() && a[i] == z) {
            ++i;
            ++tiedA;
        }
        while (j < b.size() && b[j] == z) {
            ++j;
            ++tiedB;
        }
        const bool moreA = i < a.size(), moreB = j < b.size();
        const double next = moreA && moreB ? std::min(a[i], b[j]) : moreA ? a[i] : moreB ? b[j] : z;
        step(z, static_cast<double>(i) / n, static_cast<double>(j) / m, next,
             static_cast<double>(tiedA + tiedB));
    }
}

} // namespace

double wasserstein1(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    walkPooled(a, b, [&](double z, double f, double g, double next, double) {
        sum += std::fabs(f - g) * (next - z);
    });
    return sum;
}

double cramerVonMises(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    walkPooled(a, b, [&](double, double f, double g, double, double tied) {
        sum += tied * (f - g) * (f - g);
    });
    return sum / static_cast<double>(a.size() + b.size());
}

double shareAbove(const std::vector<double>& sorted, double x)
{
    if (sorted.empty())
        return 0;
    const auto above = std::upper_bound(sorted.begin(), sorted.end(), x);
    return static_cast<double>(sorted.end() - above) / static_cast<double>(sorted.size());
}

} // namespace vexa::analysis
