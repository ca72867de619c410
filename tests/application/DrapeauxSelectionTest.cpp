// The extraction flags of the subjects, resource relations and courses in
// the user's settings: written by record address, read back onto the
// records that still hold those addresses, a damaged block refused whole
// (nothing changed, never a crash), and the block carried by the settings
// file once the settings are installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "application/DrapeauxSelection.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/CoursDispositions.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"

namespace drapeauxselectiontest {

// The flags of the three tables, each in record-number order.
struct TDrapeaux {
  std::vector<Byte> Matieres, Relations, Cours;
  bool operator==(const TDrapeaux&) const = default;
};

template <class TFiche>
std::vector<Byte> DrapeauxDe(TUniteTable<TFiche>& u, Byte TFiche::*drapeau) {
  std::vector<Byte> d;
  for (Cardinal n = 1; n <= XiNombreFiches(u.Handle()); ++n) d.push_back(XiLire(u.Handle(), n) ? u.Fiche()->*drapeau : 9);
  return d;
}

TDrapeaux Drapeaux() {
  return {DrapeauxDe(UniteMatieres, &TFicheMatiere::Extraite),
          DrapeauxDe(UniteRelationsRessources, &TFicheRelationRessource::Extraction),
          DrapeauxDe(UniteCours, &TypeCours::Extrait)};
}

template <class TFiche>
void Fixer(TUniteTable<TFiche>& u, Byte TFiche::*drapeau, const std::vector<Byte>& valeurs) {
  for (Cardinal n = 1; n <= valeurs.size(); ++n) {
    ASSERT_TRUE(XiLire(u.Handle(), n));
    u.Fiche()->*drapeau = valeurs[n - 1];
    XiModifier(u.Handle());
  }
}

void Fixer(const TDrapeaux& d) {
  Fixer(UniteMatieres, &TFicheMatiere::Extraite, d.Matieres);
  Fixer(UniteRelationsRessources, &TFicheRelationRessource::Extraction, d.Relations);
  Fixer(UniteCours, &TypeCours::Extrait, d.Cours);
}

// Every flag cleared, as reading the base leaves them.
TDrapeaux Effaces() {
  TDrapeaux d = Drapeaux();
  for (auto* v : {&d.Matieres, &d.Relations, &d.Cours}) std::fill(v->begin(), v->end(), Byte(0));
  return d;
}

template <class TFiche>
void Adresser(TUniteTable<TFiche>& u, Integer taille) {
  for (Cardinal n = 1; n <= XiNombreFiches(u.Handle()); ++n) {
    ASSERT_TRUE(XiLire(u.Handle(), n));
    u.Fiche()->Adresse = Integer(n) * taille;
    XiModifier(u.Handle());
  }
}

void SetAdresse(TUniteTableBase& u, Cardinal n, Integer adresse) {
  ASSERT_TRUE(XiLire(u.Handle(), n));
  // Every unit's record starts with its address.
  *static_cast<Integer*>(u.Handle()) = adresse;
  XiModifier(u.Handle());
}

std::vector<Byte> Ecrire() {
  TMemoryStream flux;
  EcrireDrapeauxSelectionFiches(flux);
  return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
}

// Reads `octets`, followed by a byte of something else with `suite`;
// answers the reading's result and where the stream was left.
bool Lire(const std::vector<Byte>& octets, Int64& position, bool suite = true) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), Integer(octets.size()));
  const Byte marque = 0x5A;
  if (suite) flux.WriteBuffer(&marque, 1);
  flux.SetPosition(0);
  const bool lu = LireDrapeauxSelectionFiches(flux);
  position = flux.GetPosition();
  return lu;
}

// Offsets of the three table headers in a block written by Ecrire.
std::vector<std::size_t> Tetes(const std::vector<Byte>& octets) {
  std::vector<std::size_t> tetes;
  std::size_t p = 0;
  for (int t = 0; t < 3 && p + 12 <= octets.size(); ++t) {
    tetes.push_back(p);
    p += 12 + std::size_t(GetLE32(&octets[p])) * 8;
  }
  return tetes;
}

class DrapeauxSelectionTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    const Cardinal prof = Ressource(GenreProfesseur, "Durand");
    const Cardinal classe = Ressource(GenreClasse, "6A");
    ASSERT_TRUE(CreerRelation(prof, prof));
    ASSERT_TRUE(CreerRelation(classe, classe));
    for (int i = 0; i < 3; ++i) Cours(Semaines(1, 10));
    Adresser(UniteRelationsRessources, 12);
    Adresser(UniteCours, TailleStockeeCours);
    // Every third subject from the second, every other relation and course
    // from the first.
    extraits_ = Effaces();
    for (std::size_t i = 0; i < extraits_.Matieres.size(); ++i) extraits_.Matieres[i] = i % 3 == 1;
    for (std::size_t i = 0; i < extraits_.Relations.size(); ++i) extraits_.Relations[i] = i % 2 == 0;
    for (std::size_t i = 0; i < extraits_.Cours.size(); ++i) extraits_.Cours[i] = i % 2 == 0;
    Fixer(extraits_);
  }
  std::size_t Entrees() const { return extraits_.Matieres.size() + extraits_.Relations.size() + extraits_.Cours.size(); }
  TDrapeaux extraits_;
};

TEST_F(DrapeauxSelectionTest, RelusSurLesFichesDeMemeAdresse) {
  const std::vector<Byte> octets = Ecrire();
  // Subjects first: 9 records of 228 bytes, entries of 8; subject 2 at 456, extracted.
  ASSERT_GE(octets.size(), 28u);
  EXPECT_EQ(GetLE32(&octets[0]), 9u);
  EXPECT_EQ(GetLE32(&octets[4]), 228u);
  EXPECT_EQ(GetLE32(&octets[8]), 8u);
  EXPECT_EQ(GetLE32(&octets[20]), 456u);
  EXPECT_EQ(GetLE32(&octets[24]), 1u);
  EXPECT_EQ(octets.size(), 3 * 12 + Entrees() * 8);

  Fixer(Effaces());
  Int64 position = 0;
  ASSERT_TRUE(Lire(octets, position));
  EXPECT_EQ(position, Int64(octets.size()));
  EXPECT_EQ(Drapeaux(), extraits_);
}

// The block as the walk of each table's records in number order makes it,
// each record read whole (the reference of the block written).
template <class TFiche>
void AjouterReference(std::vector<Byte>& octets, TUniteTable<TFiche>& u, Byte TFiche::*drapeau, Cardinal taille) {
  std::vector<Byte> entrees;
  for (Cardinal n = 1; n <= 200; ++n) {
    TFiche f{};
    if (!XiCopierFiche(u.Handle(), n, &f) || f.Adresse <= 0) continue;
    for (Cardinal v : {Cardinal(f.Adresse), Cardinal(f.*drapeau ? 1 : 0)})
      for (int i = 0; i < 4; ++i) entrees.push_back(Byte(v >> (8 * i)));
  }
  for (Cardinal v : {Cardinal(entrees.size() / 8), taille, Cardinal(8)})
    for (int i = 0; i < 4; ++i) octets.push_back(Byte(v >> (8 * i)));
  octets.insert(octets.end(), entrees.begin(), entrees.end());
}

// Written in number order, free numbers skipped, whatever the flag's value
// (any other than 0 counts as 1), records without an address left out.
TEST_F(DrapeauxSelectionTest, EcritsDansLOrdreDesNumerosSansLesNumerosLibres) {
  for (int i = 0; i < 4; ++i) Cours(Semaines(1, 10));
  Adresser(UniteCours, TailleStockeeCours);
  ASSERT_TRUE(XiLire(UniteCours.Handle(), 2) && XiSupprimer(UniteCours.Handle()));
  ASSERT_TRUE(XiLire(UniteCours.Handle(), 5) && XiSupprimer(UniteCours.Handle()));
  SetAdresse(UniteCours, 4, 0);
  ASSERT_TRUE(XiLire(UniteCours.Handle(), 6));
  UniteCours.Fiche()->Extrait = 7;
  XiModifier(UniteCours.Handle());
  ASSERT_TRUE(XiLire(UniteRelationsRessources.Handle(), 1) && XiSupprimer(UniteRelationsRessources.Handle()));
  std::vector<Byte> attendus;
  AjouterReference(attendus, UniteMatieres, &TFicheMatiere::Extraite, Cardinal(TailleStockeeMatiere));
  AjouterReference(attendus, UniteRelationsRessources, &TFicheRelationRessource::Extraction,
                   Cardinal(DispositionsRelationRessource().back().Taille));
  AjouterReference(attendus, UniteCours, &TypeCours::Extrait, Cardinal(TailleStockeeCours));
  EXPECT_EQ(GetLE32(&attendus[Tetes(attendus)[2]]), 4u);
  EXPECT_EQ(Ecrire(), attendus);
}

// A course not written to the base yet has no address and no entry; a
// record whose address is gone is skipped; a record without an entry keeps
// what it has.
TEST_F(DrapeauxSelectionTest, AdressesAbsentesOuDisparues) {
  const Cardinal nouveau = Cours(Semaines(1, 10));  // extracted at its creation
  const std::vector<Byte> avecNouveau = Ecrire();
  EXPECT_EQ(GetLE32(&avecNouveau[Tetes(avecNouveau)[2]]), 3u);

  // Course 3 saved elsewhere since, the new one at course 3's old address.
  SetAdresse(UniteCours, 3, 9000);
  SetAdresse(UniteCours, nouveau, 3 * TailleStockeeCours);
  TDrapeaux d = Effaces();
  Fixer(d);
  Int64 position = 0;
  ASSERT_TRUE(Lire(avecNouveau, position));
  d = extraits_;
  d.Cours = {1, 0, 0, 1};
  ASSERT_EQ(extraits_.Cours, (std::vector<Byte>{1, 0, 1}));
  EXPECT_EQ(Drapeaux(), d);
}

// Damaged blocks change nothing and never read past the stream. Cut short
// anywhere, or claiming more entries than there are bytes, the block's end
// is unknown: the stream is left at its end. A record size that is not the
// table's, in a table with entries, refuses the block but the reading goes
// on after it. The empty form of older files (no entries, record size 0)
// reads as nothing to change.
TEST_F(DrapeauxSelectionTest, BlocEndommageRefuseEntier) {
  const std::vector<Byte> octets = Ecrire();
  const std::vector<std::size_t> tetes = Tetes(octets);
  ASSERT_EQ(tetes.size(), 3u);
  TDrapeaux avant = Effaces();
  avant.Cours[1] = 1;  // the user's flag of this session, left alone

  for (std::size_t longueur = 0; longueur < octets.size(); ++longueur) {
    Fixer(avant);
    Int64 position = 0;
    EXPECT_FALSE(Lire(std::vector<Byte>(octets.begin(), octets.begin() + Integer(longueur)), position, false))
        << longueur;
    EXPECT_EQ(position, Int64(longueur)) << longueur;
    EXPECT_EQ(Drapeaux(), avant) << longueur;
  }

  struct TCas {
    const char* Nom;
    std::size_t Decalage;
    Cardinal Valeur;
    bool FinConnue;
  };
  const TCas cas[] = {
      {"subjects' count beyond the bytes left", tetes[0], 1000, false},
      {"courses' count at its largest", tetes[2], 0xFFFFFFFFu, false},
      {"relations' entry size", tetes[1] + 8, 12, false},
      {"courses' entry size 0", tetes[2] + 8, 0, false},
      {"courses' record size", tetes[2] + 4, Cardinal(TailleStockeeCours) + 4, true},
      {"subjects' record size 0", tetes[0] + 4, 0, true},
  };
  for (const TCas& c : cas) {
    std::vector<Byte> abime = octets;
    PutLE32(&abime[c.Decalage], c.Valeur);
    Fixer(avant);
    Int64 position = 0;
    EXPECT_FALSE(Lire(abime, position)) << c.Nom;
    EXPECT_EQ(position, Int64(octets.size()) + (c.FinConnue ? 0 : 1)) << c.Nom;
    EXPECT_EQ(Drapeaux(), avant) << c.Nom;
  }

  // The empty form: three tables without entries, record size 0.
  std::vector<Byte> vide(36, 0);
  for (std::size_t t = 0; t < 3; ++t) PutLE32(&vide[12 * t + 8], 8);
  Fixer(avant);
  Int64 position = 0;
  EXPECT_TRUE(Lire(vide, position));
  EXPECT_EQ(position, 36);
  EXPECT_EQ(Drapeaux(), avant);
}

// Installed, the block travels in the user's settings; refused, the
// settings after it are still read.
TEST_F(DrapeauxSelectionTest, DansLeFichierDesReglages) {
  hooks_.Keep(BlocsReglagesUtilisateur);
  hooks_.Keep(ServicesReglagesUtilisateur);
  const bool avecParametres = ParametresUtilisateur() != nullptr;
  InstallerReglagesUtilisateur();
  NouveauxParametresUtilisateur();
  ParametresUtilisateur()->ModifierSemaineCumulRealise(2);
  TMemoryStream flux;
  EcrireBlocParametresUtilisateur(flux);
  std::vector<Byte> octets(flux.Memory(), flux.Memory() + flux.GetSize());
  auto lire = [](const std::vector<Byte>& o) {
    TMemoryStream f;
    f.WriteBuffer(o.data(), Integer(o.size()));
    f.SetPosition(0);
    return LireBlocParametresUtilisateur(f);
  };

  Fixer(Effaces());
  ASSERT_TRUE(lire(octets));
  EXPECT_EQ(Drapeaux(), extraits_);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().SemaineCumulRealise, 2);

  // The courses' table header (3 entries of courses' records) given a wrong record size.
  Byte tete[12];
  PutLE32(tete, 3);
  PutLE32(tete + 4, Cardinal(TailleStockeeCours));
  PutLE32(tete + 8, 8);
  const auto trouve = std::search(octets.begin(), octets.end(), tete, tete + 12);
  ASSERT_NE(trouve, octets.end());
  PutLE32(&*(trouve + 4), 1);
  Fixer(Effaces());
  ASSERT_TRUE(lire(octets));
  EXPECT_EQ(Drapeaux(), Effaces());
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().SemaineCumulRealise, 2);

  DesinstallerReglagesUtilisateur();
  ReglagesConserves = TReglagesConserves{};
  if (!avecParametres) LibererParametresUtilisateur();
}

// Without settings of his own for the base (no file, or one too old or
// too short to read), the user sees all of it: every subject, course and
// listed line extracted as "Tout extraire" leaves each list (the line of
// a group's member keeps its flag, a room's line in its room group is not
// listed), and the base is not marked changed by it.
TEST_F(DrapeauxSelectionTest, SansReglagesToutEstExtrait) {
  hooks_.Keep(SignalerModificationHook);
  const Cardinal groupe = Ressource(GenreGroupe, "Secondes");
  const Cardinal classe = Ressource(GenreClasse, "2A");
  const Cardinal salles = Ressource(GenreSalle, "Labos");
  const Cardinal labo = Ressource(GenreSalle, "Labo 1");
  for (Cardinal r : {groupe, classe, salles, labo}) ASSERT_TRUE(CreerRelation(r, r));
  ASSERT_TRUE(CreerRelation(groupe, classe));
  ASSERT_TRUE(CreerRelation(salles, labo));
  Fixer(Effaces());
  Integer marques = 0;
  SignalerModificationHook = [&marques] { ++marques; };

  const bool avecParametres = ParametresUtilisateur() != nullptr;
  ParametresUtilisateurParDefaut();

  TDrapeaux attendus = Effaces();
  std::fill(attendus.Matieres.begin(), attendus.Matieres.end(), Byte(1));
  std::fill(attendus.Cours.begin(), attendus.Cours.end(), Byte(1));
  for (Cardinal n = 1; n <= attendus.Relations.size(); ++n) {
    ASSERT_TRUE(XiLire(UniteRelationsRessources.Handle(), n));
    const TFicheRelationRessource& r = *RelationsRessources();
    attendus.Relations[n - 1] = r.Ressource1 == r.Ressource2;
  }
  EXPECT_EQ(Drapeaux(), attendus);
  EXPECT_EQ(marques, 0);
  ReglagesConserves = TReglagesConserves{};
  if (!avecParametres) LibererParametresUtilisateur();
}

}  // namespace drapeauxselectiontest
