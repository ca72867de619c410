// Text operations shared by the whole program on single-byte texts: removing
// characters, trimming blanks and tabs, padding, fixed-width buffers and
// cutting a text item by item at a separator.
#pragma once

#include <string>

#include "platform/Sets.h"
#include "platform/Types.h"

// A set of the 256 byte values.
using TEnsembleCaracteres = TSet<unsigned char, 256>;

// Holder of class operations; never instantiated.
class TMethodesChaine {
 public:
  TMethodesChaine() = delete;

  // R = S followed by blanks up to `largeur` characters (S itself when it is
  // already that long or longer).
  static void CompleterADroite(const std::string& S, std::string& R, Integer largeur);
  // Writes exactly derniere + 1 characters at tampon[0..derniere]: the start
  // of S, then blanks; no terminating zero. Nothing for derniere < 0.
  static void CopierDansTampon(const std::string& S, char* tampon, Integer derniere);
  // Removes every occurrence of every character of the set.
  static void SupprimerCaracteres(std::string& S, const TEnsembleCaracteres& caracteres);
  // Remove the leading / trailing / both blanks (code 32) and tabs (code 9);
  // answer how many went. Line ends and other controls stay.
  static Integer SupprimerBlancsDebut(std::string& S);
  static Integer SupprimerBlancsFin(std::string& S);
  static Integer SupprimerBlancs(std::string& S);
  // Tete = S up to the first separator and S = what follows it; without a
  // separator Tete = S and S becomes empty. Called again and again, yields
  // the items in order (an empty item between two adjacent separators).
  static void ExtraireJusqua(std::string& S, char separateur, std::string& Tete);
  static void ExtraireJusquaTexte(std::string& S, const std::string& separateur, std::string& Tete);
};
