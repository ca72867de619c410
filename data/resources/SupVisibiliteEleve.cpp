// The students' visibility for the connected user.
#include <cstring>

#include "data/resources/SupEleve.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibilite_p.h"
#include "framework/ComparateursCles.h"
#include "platform/ByteOrder.h"

using namespace visibilite;

// Holds one visibility value per student in a record-store table keyed by the student's
// identifier, so a stored value finds its student again through that identifier. Lookups go
// through the students table's current record: its identifier is searched in index 1, and the
// record found becomes the current one that the modifying and deleting routines act on. New
// records take their value from the owner's default, and bulk changes walk the whole table with a
// test on the owner. Both tables have a current position that searches move, so the walks keep and
// restore them.
TFicheVisibiliteEleve* VisibilitesEleves = nullptr;

namespace {

TPilePositions Pile;
TFicheVisibiliteEleve*& V() { return VisibilitesEleves; }

bool EleveCourant() { return Eleves() && XiNumeroCourant(Eleves()) != 0; }

// The record buffer doubles as the search key, so it is cleared and overwritten here; unsaved
// field values in it are lost. A miss ends on record 0, the number ModifierVisibiliteEleve
// refuses.
bool ChercherIdentifiant(Cardinal identifiant) {
  InitialiserVisibiliteEleve();
  V()->Identifiant = identifiant;
  XiChercher(V(), 1);
  if (XiStatut == 1) return true;
  XiLire(V(), 0);
  return false;
}

// Applies `valeur` to every record whose student exists and whose owner the
// test accepts; the session is marked once.
void ModifierSelon(Byte valeur, const std::function<bool(const std::string& proprietaire)>& accepter) {
  if (!V() || !Eleves()) return;
  TGardeTable garde(V());
  TGardeTable ge(Eleves());
  // Walking index 1 while writing holds up because Visible is not part of its key: the rewritten
  // record keeps its place.
  for (bool lu = XiPremier(V(), 1); lu; lu = XiSuivant(V(), 1)) {
    if (!AllerEleveParIdentifiant(V()->Identifiant)) continue;
    if (!accepter(LireChaineCourte(Eleves()->Proprietaire, 3))) continue;
    V()->Visible = valeur;
    XiModifier(V());
  }
  Marquer();
}

}  // namespace

void CreerTableVisibiliteEleves() {
  LibererTableVisibiliteEleves();
  XiCreer(V(), 0, Integer(sizeof(TFicheVisibiliteEleve)), 1);
  XiDeclarerIndex(V(), 1, 1, true);
  // Raw bytes are compared, so the order is not numeric: on a little-endian machine 256 (00 01 00
  // 00) comes before 1 (01 00 00 00). The settings stream follows this order.
  XiDeclarerCle(V(), 1, 1, &V()->Identifiant, 4, ComparerOctets);
}

void LibererTableVisibiliteEleves() {
  if (V()) XiLiberer(V());
  V() = nullptr;
  // The saved positions belong to the table just freed and would mean nothing in a new one.
  Pile.pile.clear();
}

void InitialiserVisibiliteEleve() {
  if (V()) std::memset(static_cast<void*>(V()), 0, sizeof *V());
}
void SauverPointeurVisibiliteEleve() { Pile.Sauver(V()); }
void RestaurerPointeurVisibiliteEleve() { Pile.Restaurer(V()); }

bool LireVisibiliteEleves(TStream& flux, Integer nombre) {
  if (!V()) return false;
  TGardeTable garde(V());
  return LirePartie(flux, nombre, ReglagesAvecVisibilitesEleves(VersionReglagesUtilisateur), TailleVisibiliteEleve,
                    "visibilité des élèves", [](const Byte* s) {
                      const Cardinal identifiant = GetLE32(s);
                      if (!Eleves()) return;
                      {
                        // The existence check moves the students table; the inner scope puts it
                        // back before the visibility record is filled.
                        TGardeTable ge(Eleves());
                        if (!AllerEleveParIdentifiant(identifiant)) return;
                      }
                      InitialiserVisibiliteEleve();
                      V()->Identifiant = identifiant;
                      V()->Visible = s[4];
                      XiAjouter(V());
                    });
}

bool EcrireVisibiliteEleves(TStream& flux) {
  return EcrirePartie(flux, V(), 1, TailleVisibiliteEleve, [](Byte* s) {
    PutLE32(s, V()->Identifiant);
    s[4] = V()->Visible;
  });
}

bool AllerVisibiliteEleveCourant() { return V() && EleveCourant() && ChercherIdentifiant(Eleves()->Identifiant); }

// Takes a record number of the students table, not an identifier. The students' position is
// restored, while the visibility record found stays current for the caller.
bool AllerVisibiliteEleve(Cardinal eleve) {
  if (!V() || !Eleves()) return false;
  TGardeTable ge(Eleves());
  return XiLire(Eleves(), eleve) && ChercherIdentifiant(Eleves()->Identifiant);
}

bool CreerVisibiliteEleve(Cardinal eleve, Byte valeur) {
  if (!V() || !Eleves()) return false;
  Cardinal identifiant = 0;
  {
    TGardeTable ge(Eleves());
    if (!XiLire(Eleves(), eleve)) return false;
    identifiant = Eleves()->Identifiant;
  }
  InitialiserVisibiliteEleve();
  V()->Identifiant = identifiant;
  V()->Visible = valeur;
  if (!XiAjouter(V())) return false;
  Marquer();
  return true;
}

bool VisibiliteParDefautEleveCourant() {
  if (BaseEnLecture()) return true;
  if (!V() || !EleveCourant()) return false;
  // The search below loses the current visibility record, so its number is kept and read back when
  // nothing is created.
  const Cardinal avant = XiNumeroCourant(V());
  if (AllerVisibiliteEleveCourant()) {
    XiLire(V(), avant);
    return false;
  }
  const Byte valeur = VisibiliteParDefautProprietaire(LireChaineCourte(Eleves()->Proprietaire, 3));
  if (CreerVisibiliteEleve(XiNumeroCourant(Eleves()), valeur)) return true;
  XiLire(V(), avant);
  return false;
}

// Acts on the current visibility record, not on the current student: an Aller routine has to
// succeed first.
bool ModifierVisibiliteEleve(Byte valeur) {
  if (!V() || XiNumeroCourant(V()) == 0) return false;
  V()->Visible = valeur;
  const bool ok = XiModifier(V());
  Marquer();
  return ok;
}

void ModifierVisibiliteTousEleves(Byte valeur) {
  ModifierSelon(valeur, [](const std::string&) { return true; });
}

void ModifierVisibiliteElevesDuProfil(Byte valeur, const std::string& profil) {
  ModifierSelon(valeur, [&](const std::string& p) { return ProprietaireDuProfil(p, profil); });
}

void ModifierVisibiliteElevesDuUtilisateur(Byte valeur, const std::string& code) {
  ModifierSelon(valeur, [&](const std::string& p) { return ProprietaireEst(p, code); });
}

bool SupprimerVisibiliteEleveCourant() {
  if (!AllerVisibiliteEleveCourant()) return false;
  const bool ok = XiSupprimer(V());
  Marquer();
  return ok;
}

// A student without a name or without a record answers 0, so the reduction hides both.
Byte VisibiliteEleveCourant() {
  if (!V() || !EleveCourant() || Eleves()->Nom[0] == 0) return 0;
  TGardeTable garde(V());
  return AllerVisibiliteEleveCourant() ? V()->Visible : 0;
}

bool ActualiserVisibleEleve(bool reduction) {
  if (!EleveCourant()) return false;
  Eleves()->Visible = reduction ? VisibiliteEleveCourant() : 1;
  XiModifier(Eleves());  // memory only: no change signal
  return false;
}

bool ExisteEleveInvisible() {
  if (!V() || !Eleves()) return false;
  return PourChaqueEleve(3, [] { return VisibiliteEleveCourant() == 0; });
}

void CreerVisibilitesEleves() {
  if (!V() || !Eleves()) return;
  TGardeTable garde(V());
  PourChaqueEleve(5, [] {
    // A student who already has a record keeps its value; the answer is ignored so that the walk
    // reaches the next one.
    VisibiliteParDefautEleveCourant();
    return false;
  });
}
