// SPDX-License-Identifier: MIT
#pragma once

// The finite field GF(q) for a prime power q = pⁿ up to 128, by tables: the planes over it are
// designs for every such order, not only the prime ones. An element is a number 0..q − 1 whose
// base-p digits are the coefficients of a polynomial of degree below n; sums add the digits mod p,
// and products go through the powers of a generator, found by trying the monic polynomials of
// degree n until x generates every nonzero element (a reducible one never does).

#include <optional>
#include <vector>

class TFiniteField {
public:
    // The field of order q, or none where q is not a prime power from 2 to 128.
    static std::optional<TFiniteField> OfOrder(int q);

    int Order() const { return m_order; }
    int Characteristic() const { return m_prime; } // p
    int Add(int a, int b) const { return m_sum[std::size_t(a * m_order + b)]; }
    int Subtract(int a, int b) const { return Add(a, m_negative[std::size_t(b)]); }
    int Multiply(int a, int b) const;
    int Inverse(int a) const; // a ≠ 0

private:
    TFiniteField() = default;

    int m_order = 0;
    int m_prime = 0;
    std::vector<int> m_sum; // a·q + b ⇒ a + b
    std::vector<int> m_negative; // a ⇒ −a
    std::vector<int> m_power; // i ⇒ gⁱ, for i from 0 to q − 2
    std::vector<int> m_logarithm; // gⁱ ⇒ i; unused at 0
};
