// Distances between two samples of one quantity (where rocks came to rest, say), through
// their empirical distribution functions: the Wasserstein-1 distance, in the quantity's
// unit, and the Cramér–von Mises distance, a share squared.
#pragma once

#include <vector>

namespace vexa::analysis {

// Both samples sorted ascending and not empty.
// W1 = integral over x of |F(x) - G(x)|.
double wasserstein1(const std::vector<double>& a, const std::vector<double>& b);

// w2 = (1 / (n + m)) * sum over the pooled sample z of (F(z) - G(z))^2, F and G the two
// empirical distribution functions (right-continuous).
double cramerVonMises(const std::vector<double>& a, const std::vector<double>& b);

// The share of a sorted sample greater than x.
double shareAbove(const std::vector<double>& sorted, double x);

} // namespace vexa::analysis
