#include "core/calc/pairwise_completion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kuv {

namespace {

std::size_t at(int n, int i, int j) { return static_cast<std::size_t>(i * n + j); }

// The requirements that the given pairs link to requirement 0.
std::vector<bool> linkedToFirst(int n, const std::vector<std::pair<int, int>>& given) {
    std::vector<int> root(static_cast<std::size_t>(n));
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int k) {
        while (root[static_cast<std::size_t>(k)] != k)
            k = root[static_cast<std::size_t>(k)] = root[static_cast<std::size_t>(
                root[static_cast<std::size_t>(k)])];
        return k;
    };
    for (const auto& [i, j] : given) root[static_cast<std::size_t>(find(i))] = find(j);
    std::vector<bool> linked(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) linked[static_cast<std::size_t>(k)] = find(k) == find(0);
    return linked;
}

// The logarithmic least-squares priorities of the given judgements: y minimising
// Σ (ln a_ij - y_i + y_j)² over the given pairs, with y_0 = 0. The Laplacian of a connected set
// of pairs, without its first row and column, is positive definite: Gaussian elimination needs
// no pivoting.
std::vector<double> leastSquaresLogs(int n, const std::vector<double>& a,
                                     const std::vector<std::pair<int, int>>& given) {
    const int m = n - 1;
    std::vector<double> l(static_cast<std::size_t>(m * m)), b(static_cast<std::size_t>(m));
    const auto cell = [&](int i, int j) -> double& { return l[static_cast<std::size_t>(i * m + j)]; };
    for (const auto& [i, j] : given) {
        const double log = std::log(a[at(n, i, j)]);
        if (i > 0) {
            cell(i - 1, i - 1) += 1;
            b[static_cast<std::size_t>(i - 1)] += log;
        }
        if (j > 0) {
            cell(j - 1, j - 1) += 1;
            b[static_cast<std::size_t>(j - 1)] -= log;
        }
        if (i > 0 && j > 0) {
            cell(i - 1, j - 1) -= 1;
            cell(j - 1, i - 1) -= 1;
        }
    }
    for (int k = 0; k < m; ++k)
        for (int r = k + 1; r < m; ++r) {
            const double f = cell(r, k) / cell(k, k);
            if (f == 0) continue;
            for (int c = k; c < m; ++c) cell(r, c) -= f * cell(k, c);
            b[static_cast<std::size_t>(r)] -= f * b[static_cast<std::size_t>(k)];
        }
    std::vector<double> y(static_cast<std::size_t>(n), 0.0);
    for (int k = m - 1; k >= 0; --k) {
        double s = b[static_cast<std::size_t>(k)];
        for (int c = k + 1; c < m; ++c) s -= cell(k, c) * y[static_cast<std::size_t>(c + 1)];
        y[static_cast<std::size_t>(k + 1)] = s / cell(k, k);
    }
    return y;
}

// λmax of the completed matrix as a function of the logarithms of its missing entries, with
// its gradient: dλ/dA = v wᵀ for the right and left principal eigenvectors w and v, vᵀw = 1.
class LambdaOfMissing {
public:
    LambdaOfMissing(int n, std::vector<double>& a, std::vector<std::pair<int, int>> missing)
        : m_n(n), m_a(a), m_missing(std::move(missing)),
          m_w(static_cast<std::size_t>(n), 1.0 / n), m_v(m_w),
          m_transposed(a.size()) {}

    std::size_t size() const { return m_missing.size(); }

    void place(const std::vector<double>& x) {
        for (std::size_t k = 0; k < m_missing.size(); ++k) {
            const auto [i, j] = m_missing[k];
            m_a[at(m_n, i, j)] = std::exp(x[k]);
            m_a[at(m_n, j, i)] = std::exp(-x[k]);
        }
    }

    // λmax at x, and its gradient into `gradient`.
    double operator()(const std::vector<double>& x, std::vector<double>& gradient) {
        place(x);
        // The eigenvectors move little from one point to the next: each iteration starts from
        // the last.
        const double lambda = principalEigenvector(m_n, m_a, m_w, 1e-15, 5000);
        for (int i = 0; i < m_n; ++i)
            for (int j = 0; j < m_n; ++j) m_transposed[at(m_n, i, j)] = m_a[at(m_n, j, i)];
        principalEigenvector(m_n, m_transposed, m_v, 1e-15, 5000);
        double vw = 0;
        for (std::size_t k = 0; k < m_w.size(); ++k) vw += m_v[k] * m_w[k];
        gradient.resize(m_missing.size());
        for (std::size_t k = 0; k < m_missing.size(); ++k) {
            const auto [i, j] = m_missing[k];
            const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
            gradient[k] = (m_a[at(m_n, i, j)] * m_v[ui] * m_w[uj] -
                           m_a[at(m_n, j, i)] * m_v[uj] * m_w[ui]) /
                          vw;
        }
        return lambda;
    }

private:
    int m_n;
    std::vector<double>& m_a;
    std::vector<std::pair<int, int>> m_missing;
    std::vector<double> m_w, m_v;
    std::vector<double> m_transposed;
};

double largest(const std::vector<double>& values) {
    double out = 0;
    for (const double v : values) out = std::max(out, std::fabs(v));
    return out;
}

// λmax is a convex function of the logarithms of the missing entries (Bozóki, Fülöp and Rónyai),
// so a quasi-Newton descent (BFGS with a backtracking line search) finds its one minimum. It
// starts from the logarithmic least-squares completion, which lies close to it.
void minimise(LambdaOfMissing& lambda, std::vector<double>& x) {
    const std::size_t m = x.size();
    std::vector<double> h(m * m, 0.0);  // the inverse Hessian's estimate
    for (std::size_t k = 0; k < m; ++k) h[k * m + k] = 1;
    std::vector<double> g, nextG, step(m), next(m), s(m), y(m), hy(m);
    double f = lambda(x, g);
    for (int round = 0; round < 400 && largest(g) > 1e-11; ++round) {
        for (std::size_t r = 0; r < m; ++r) {
            step[r] = 0;
            for (std::size_t c = 0; c < m; ++c) step[r] -= h[r * m + c] * g[c];
        }
        double slope = 0;
        for (std::size_t k = 0; k < m; ++k) slope += step[k] * g[k];
        if (slope >= 0) {  // the estimate lost its way: start it again as steepest descent
            std::fill(h.begin(), h.end(), 0.0);
            for (std::size_t k = 0; k < m; ++k) {
                h[k * m + k] = 1;
                step[k] = -g[k];
            }
            slope = 0;
            for (std::size_t k = 0; k < m; ++k) slope -= g[k] * g[k];
        }
        // A step of at most one unit of logarithm (a factor of e) in any entry.
        double t = std::min(1.0, 1.0 / std::max(largest(step), 1e-300));
        double nextF = 0;
        bool descended = false;
        for (int halving = 0; halving < 60; ++halving, t /= 2) {
            for (std::size_t k = 0; k < m; ++k) next[k] = x[k] + t * step[k];
            nextF = lambda(next, nextG);
            if (nextF <= f + 1e-4 * t * slope) {
                descended = true;
                break;
            }
        }
        if (!descended) break;  // as low as the arithmetic can tell
        double sy = 0;
        for (std::size_t k = 0; k < m; ++k) {
            s[k] = next[k] - x[k];
            y[k] = nextG[k] - g[k];
            sy += s[k] * y[k];
        }
        x = next;
        g = nextG;
        f = nextF;
        if (sy <= 1e-300) continue;
        double yhy = 0;
        for (std::size_t r = 0; r < m; ++r) {
            hy[r] = 0;
            for (std::size_t c = 0; c < m; ++c) hy[r] += h[r * m + c] * y[c];
            yhy += y[r] * hy[r];
        }
        // H ← H + ((sy + yHy) s sᵀ) / sy² − (Hy sᵀ + s yᵀH) / sy
        for (std::size_t r = 0; r < m; ++r)
            for (std::size_t c = 0; c < m; ++c)
                h[r * m + c] += (sy + yhy) * s[r] * s[c] / (sy * sy) -
                                (hy[r] * s[c] + s[r] * hy[c]) / sy;
    }
    lambda.place(x);
}

}  // namespace

JudgementCompletion completeJudgements(const PairwiseJudgements& judgements) {
    const int n = judgements.count();
    JudgementCompletion out;
    const std::vector<std::pair<int, int>> given = judgements.givenPairs();
    const std::vector<bool> linked = linkedToFirst(n, given);
    for (int k = 0; k < n; ++k)
        if (!linked[static_cast<std::size_t>(k)]) out.unconnected.push_back(k);
    if (!out.unconnected.empty() || n == 0) return out;

    std::vector<double>& a = out.values;
    a.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 1.0);
    std::vector<std::pair<int, int>> missing;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j) {
                if (judgements.isGiven(i, j))
                    a[at(n, i, j)] = judgements.value(i, j);
                else if (i < j)
                    missing.emplace_back(i, j);
            }
    if (!missing.empty()) {
        const std::vector<double> y = leastSquaresLogs(n, a, given);
        std::vector<double> x;
        for (const auto& [i, j] : missing)
            x.push_back(y[static_cast<std::size_t>(i)] - y[static_cast<std::size_t>(j)]);
        LambdaOfMissing lambda(n, a, missing);
        minimise(lambda, x);
        for (std::size_t k = 0; k < missing.size(); ++k)
            out.estimated.push_back({missing[k].first, missing[k].second, std::exp(x[k])});
    }
    out.weighting = weighMatrix(n, a);
    if (!out.estimated.empty()) {
        // The judgement the warning names is one the planner gave.
        const std::vector<double>& w = out.weighting.priorities;
        double worst = 1e-9;
        out.weighting.mostInconsistent.reset();
        for (const auto& [i, j] : given) {
            const double implied = w[static_cast<std::size_t>(i)] / w[static_cast<std::size_t>(j)];
            const double departure = std::fabs(std::log(a[at(n, i, j)] / implied));
            if (departure > worst) {
                worst = departure;
                out.weighting.mostInconsistent = std::pair(i, j);
            }
        }
    }
    return out;
}

}  // namespace kuv
