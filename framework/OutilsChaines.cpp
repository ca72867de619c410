/*
 * Stateless helpers that edit the caller's strings or fill the caller's buffer; the both-ends trim
 * and the one-character cut are built on the more specific methods.
 */
#include "framework/OutilsChaines.h"

#include <algorithm>
#include <cstring>

namespace {
bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
}  // namespace

void TMethodesChaine::CompleterADroite(const std::string& S, std::string& R, Integer largeur) {
  R = S;
  if (largeur > 0 && R.size() < static_cast<std::size_t>(largeur)) R.resize(static_cast<std::size_t>(largeur), ' ');
}

void TMethodesChaine::CopierDansTampon(const std::string& S, char* tampon, Integer derniere) {
  if (derniere < 0) return;
  // `derniere` is an index, not a length: with 4, "abc" gives "abc" and two blanks, and "abcdefg"
  // gives "abcde".
  std::size_t n = static_cast<std::size_t>(derniere) + 1;
  std::size_t copie = std::min(n, S.size());
  std::memcpy(tampon, S.data(), copie);
  std::memset(tampon + copie, ' ', n - copie);
}

void TMethodesChaine::SupprimerCaracteres(std::string& S, const TEnsembleCaracteres& caracteres) {
  S.erase(std::remove_if(S.begin(), S.end(),
                         [&](char c) { return caracteres.Contains(static_cast<unsigned char>(c)); }),
          S.end());
}

Integer TMethodesChaine::SupprimerBlancsDebut(std::string& S) {
  std::size_t n = 0;
  while (n < S.size() && EstBlanc(S[n])) ++n;
  S.erase(0, n);
  return static_cast<Integer>(n);
}

Integer TMethodesChaine::SupprimerBlancsFin(std::string& S) {
  std::size_t fin = S.size();
  while (fin > 0 && EstBlanc(S[fin - 1])) --fin;
  Integer n = static_cast<Integer>(S.size() - fin);
  S.resize(fin);
  return n;
}

Integer TMethodesChaine::SupprimerBlancs(std::string& S) {
  // The leading pass goes first and empties an all-blank text, so its characters are counted once:
  // three blanks give 3 + 0.
  Integer n = SupprimerBlancsDebut(S);
  return n + SupprimerBlancsFin(S);
}

void TMethodesChaine::ExtraireJusqua(std::string& S, char separateur, std::string& Tete) {
  ExtraireJusquaTexte(S, std::string(1, separateur), Tete);
}

void TMethodesChaine::ExtraireJusquaTexte(std::string& S, const std::string& separateur, std::string& Tete) {
  // find would match an empty separator at 0 and S would never shrink, so it counts as not found.
  std::size_t p = separateur.empty() ? std::string::npos : S.find(separateur);
  if (p == std::string::npos) {
    Tete = std::move(S);
    S.clear();
    return;
  }
  // The head is copied before the erase shifts S. "a;b" gives "a" and leaves "b"; "a;" leaves S
  // empty, just as "a" does.
  Tete = S.substr(0, p);
  S.erase(0, p + separateur.size());
}
