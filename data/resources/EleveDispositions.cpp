// The stored layouts of the students table (".ELE") and their conversions.
// Each layout is one row of field offsets (-1: the layout lacks the field);
// one reader serves them all.
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/resources/SupEleve.h"
#include "platform/ByteOrder.h"

namespace {

struct TDispositionEleve {
  TDispositionStockee Version;
  Integer IdExterne, Nom, NomJF, Prenom, Adresse1, Adresse2, CodePostal, Ville, Fixe, Portable, NumeroNational,
      Date, LieuNaissance, Pays, Sexe, Redoublant, Cursus, Modalite, EMail, Publie, MotDePasse, Proprietaire;
};

TDispositionStockee Seuil(Integer ma, Integer mi, Integer re, Integer taille) {
  TDispositionStockee v;
  v.Seuil[0] = ma;
  v.Seuil[1] = mi;
  v.Seuil[2] = re;
  v.Composants = ma == 0 ? 0 : 3;
  v.Taille = taille;
  return v;
}

// Layouts A (below 4.0.1) to E (current).
const std::vector<TDispositionEleve>& Dispositions() {
  static const std::vector<TDispositionEleve> t = {
      // ext  nom  njf  pre  ad1  ad2  cp   vil  fix  por  nat  date lieu pays sexe red  cur  mod  mail pub  mdp  prop
      {Seuil(4, 0, 1, 184), -1, 4, -1, 30, -1, -1, -1, -1, -1, -1, 56, 80, 88, 92, 96, 104, -1, -1, 105, -1, 166, 179},
      {Seuil(4, 0, 6, 448), -1, 4, 30, 56, 84, 145, 206, 212, 216, 237, 258, 280, 288, 292, 296, 304, 305, -1, 366,
       -1, 427, 440},
      {Seuil(4, 0, 9, 456), -1, 4, 30, 56, 84, 145, 206, 212, 216, 237, 258, 280, 288, 292, 296, 304, 305, 368, 372,
       -1, 433, 446},
      {Seuil(5, 0, 9, 536), 4, 85, 111, 137, 164, 225, 286, 292, 296, 317, 338, 360, 368, 372, 376, 384, 385, 448,
       452, -1, 513, 526},
      {Seuil(0, 0, 0, 536), 4, 85, 111, 137, 164, 225, 286, 292, 296, 317, 338, 360, 368, 372, 376, 384, 385, 448,
       452, 513, 514, 527},
  };
  return t;
}

const std::vector<TDispositionStockee>& Versions() {
  static const std::vector<TDispositionStockee> v = [] {
    std::vector<TDispositionStockee> r;
    for (const TDispositionEleve& d : Dispositions()) r.push_back(d.Version);
    return r;
  }();
  return v;
}

void Texte(Byte* cible, Integer maximum, const Byte* s, Integer o) {
  if (o >= 0) CopierChaineCourte(cible, maximum, s + o, maximum);
  else std::memset(cible, 0, std::size_t(maximum) + 1);
}

// A stored address looked up in the referenced table (whose unit keeps its
// own position): the record number, or none when the table has no such
// record (never a value left from before). The target may be the table's
// own buffer, so the students' position is not touched here.
Cardinal Reference(const std::function<Cardinal(Integer)>& chercher, const Byte* s, Integer o) {
  if (o < 0) return 0;
  const Integer adresse = GetLEInt32(s + o);
  return adresse != 0 && chercher ? chercher(adresse) : 0;
}

Integer Adresse(const std::function<Integer(Cardinal)>& adresse, Cardinal numero) {
  return numero != 0 && adresse ? adresse(numero) : 0;
}

}  // namespace

std::span<const TDispositionStockee> DispositionsEleve() { return Versions(); }

bool LireEleveStocke(std::size_t rang, const Byte* s, TFicheEleve& f, Integer numero, TypeGenreModif genre) {
  const std::vector<TDispositionEleve>& table = Dispositions();
  if (rang >= table.size()) return false;
  const TDispositionEleve& d = table[rang];
  // Marked and visible are the connected user's state, not stored: a record
  // changed by another station keeps the local ones.
  const Byte marque = genre == GM_Creation ? 0 : f.Marque;
  const Byte visible = genre == GM_Creation ? 1 : f.Visible;
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.Identifiant = GetLE32(s);
  CompteurIdentifiantsEleves = std::max(CompteurIdentifiantsEleves, f.Identifiant);
  Texte(f.IdentifiantExterne, 80, s, d.IdExterne);
  Texte(f.Nom, 25, s, d.Nom);
  Texte(f.NomJeuneFille, 25, s, d.NomJF);
  Texte(f.Prenom, 25, s, d.Prenom);
  Texte(f.Adresse1, 60, s, d.Adresse1);
  Texte(f.Adresse2, 60, s, d.Adresse2);
  Texte(f.CodePostal, 5, s, d.CodePostal);
  Texte(f.Fixe, 20, s, d.Fixe);
  Texte(f.Portable, 20, s, d.Portable);
  Texte(f.NumeroNational, 16, s, d.NumeroNational);
  f.DateNaissance = GetLEDouble(s + d.Date);
  f.Sexe = s[d.Sexe];
  f.Redoublant = s[d.Redoublant];
  Texte(f.Cursus, 60, s, d.Cursus);
  Texte(f.EMail, 60, s, d.EMail);
  f.Publie = d.Publie >= 0 ? s[d.Publie] : 1;
  // The encoded password: its 13 bytes kept as they are.
  f.MotDePasse[0] = Byte(TailleMotDePasseEleve);
  std::memcpy(f.MotDePasse + 1, s + d.MotDePasse, TailleMotDePasseEleve);
  Texte(f.Proprietaire, 3, s, d.Proprietaire);
  const TReferencesEleve& refs = ReferencesEleve;
  f.Ville = Reference(refs.Lieu, s, d.Ville);
  f.LieuNaissance = Reference(refs.Lieu, s, d.LieuNaissance);
  f.Pays = Reference(refs.Pays, s, d.Pays);
  f.ModaliteAdmission = Reference(refs.Modalite, s, d.Modalite);
  f.Marque = marque;
  f.Visible = visible;
  return true;
}

bool EcrireEleveStocke(const TFicheEleve& f, Byte* s) {
  const TDispositionEleve& d = Dispositions().back();
  const TReferencesEleve& refs = ReferencesEleve;
  std::memset(s, 0, TailleStockeeEleve);
  PutLE32(s, f.Identifiant);
  CopierChaineCourte(s + d.IdExterne, 80, f.IdentifiantExterne, 80);
  CopierChaineCourte(s + d.Nom, 25, f.Nom, 25);
  CopierChaineCourte(s + d.NomJF, 25, f.NomJeuneFille, 25);
  CopierChaineCourte(s + d.Prenom, 25, f.Prenom, 25);
  CopierChaineCourte(s + d.Adresse1, 60, f.Adresse1, 60);
  CopierChaineCourte(s + d.Adresse2, 60, f.Adresse2, 60);
  CopierChaineCourte(s + d.CodePostal, 5, f.CodePostal, 5);
  PutLEInt32(s + d.Ville, Adresse(refs.AdresseLieu, f.Ville));
  CopierChaineCourte(s + d.Fixe, 20, f.Fixe, 20);
  CopierChaineCourte(s + d.Portable, 20, f.Portable, 20);
  CopierChaineCourte(s + d.NumeroNational, 16, f.NumeroNational, 16);
  PutLEDouble(s + d.Date, f.DateNaissance);
  PutLEInt32(s + d.LieuNaissance, Adresse(refs.AdresseLieu, f.LieuNaissance));
  PutLEInt32(s + d.Pays, Adresse(refs.AdressePays, f.Pays));
  s[d.Sexe] = f.Sexe;
  s[d.Redoublant] = f.Redoublant;
  CopierChaineCourte(s + d.Cursus, 60, f.Cursus, 60);
  PutLEInt32(s + d.Modalite, Adresse(refs.AdresseModalite, f.ModaliteAdmission));
  CopierChaineCourte(s + d.EMail, 60, f.EMail, 60);
  s[d.Publie] = f.Publie;
  // The password's characters as held (a shorter text leaves zeros).
  const Integer n = std::min<Integer>(f.MotDePasse[0], TailleMotDePasseEleve);
  std::memcpy(s + d.MotDePasse, f.MotDePasse + 1, std::size_t(n));
  CopierChaineCourte(s + d.Proprietaire, 3, f.Proprietaire, 3);
  return true;
}
