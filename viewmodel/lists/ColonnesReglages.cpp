#include "viewmodel/lists/ColonnesReglages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

constexpr Integer LongueurCle = 30;
constexpr Integer LongueurTitreCourt = 8;
constexpr Integer LongueurTitreLong = 21;
constexpr Integer LongueurTitreCourtAncien = 5;  // records of 92 bytes

bool Avant(const TypeVersionBase& v, Integer majeur, Integer mineur, Integer release) {
  const Integer numeros[] = {majeur, mineur, release};
  return VersionInferieure(v, numeros, 3);
}

// A stored text (length byte, then at most `stocke` characters) into a
// field of `maximum` characters; a length above the stored field is cut.
void CopierTexte(Byte* champ, Integer maximum, const Byte* source, Integer stocke) {
  EcrireChaineCourte(champ, maximum, LireChaineCourte(source, stocke).substr(0, std::size_t(maximum)));
}

void PoserTexte(Byte* cible, const Byte* champ, Integer maximum) {
  const std::string texte = LireChaineCourte(champ, maximum);
  cible[0] = Byte(texte.size());
  std::memcpy(cible + 1, texte.data(), texte.size());
}

// A stored record of `taille` bytes in the 108-byte layout, field by field.
TypeColonneListe Convertir(const Byte* b, Cardinal taille) {
  TypeColonneListe c;
  std::memset(&c, 0, sizeof c);
  c.Impression = b[0];
  c.Liste = b[1];
  CopierTexte(c.Cle, LongueurCle, b + 2, LongueurCle);
  c.Options = b[33];
  const Byte* suite;  // from Position on
  if (taille == 92) {
    CopierTexte(c.TitreCourt, LongueurTitreCourt, b + 34, LongueurTitreCourtAncien);
    CopierTexte(c.TitreLong, LongueurTitreLong, b + 40, LongueurTitreLong);
    suite = b + 64;
  } else {
    CopierTexte(c.TitreCourt, LongueurTitreCourt, b + 34, LongueurTitreCourt);
    CopierTexte(c.TitreLong, LongueurTitreLong, b + 43, LongueurTitreLong);
    suite = b + 68;
  }
  c.Position = GetLE32(suite);
  c.Famille = GetLE32(suite + 4);
  const Byte* largeurs = suite + 8;
  if (taille == 108) {
    for (Integer i = 0; i < 7; ++i) c.Largeurs[i] = GetLEInt32(largeurs + 4 * i);
    c.LargeurImpression = GetLEInt32(largeurs + 28);
  } else {
    // One width for the classes 3 to 6, then those of classes 2, 1 and 0.
    for (Integer i = 3; i < 7; ++i) c.Largeurs[i] = GetLEInt32(largeurs);
    c.Largeurs[2] = GetLEInt32(largeurs + 4);
    c.Largeurs[1] = GetLEInt32(largeurs + 8);
    c.Largeurs[0] = GetLEInt32(largeurs + 12);
    c.LargeurImpression = GetLEInt32(largeurs + 16);
  }
  return c;
}

void Encoder(const TypeColonneListe& c, Cardinal famille, Byte* b) {
  std::memset(b, 0, TailleFicheColonneStockee);
  b[0] = c.Impression;
  b[1] = c.Liste;
  PoserTexte(b + 2, c.Cle, LongueurCle);
  b[33] = c.Options;
  PoserTexte(b + 34, c.TitreCourt, LongueurTitreCourt);
  PoserTexte(b + 43, c.TitreLong, LongueurTitreLong);
  PutLE32(b + 68, c.Position);
  PutLE32(b + 72, famille);
  for (Integer i = 0; i < 7; ++i) PutLEInt32(b + 76 + 4 * i, c.Largeurs[i]);
  PutLEInt32(b + 104, c.LargeurImpression);
}

// The identifier of families record `numero`, 0 when there is none.
Cardinal IdentifiantFamille(Cardinal numero) {
  if (numero == 0 || !Familles()) return 0;
  TFicheFamille fiche{};
  if (!XiCopierFiche(Familles(), numero, &fiche)) return 0;
  return Cardinal(fiche.Adresse);
}

// The record number of the family of `identifiant`, 0 when there is none.
// Moves the families table's current record.
Cardinal NumeroFamille(Cardinal identifiant) {
  if (identifiant == 0 || !Familles()) return 0;
  if (!AllerFamilleParIdentifiant(Integer(identifiant))) return 0;
  return UniteFamilles.Courant();
}

// One stored record over the catalogue.
void Appliquer(const TypeColonneListe& lue) {
  if (lue.Liste >= NombreListesColonnes) return;  // no such list
  if (lue.Liste >= 16) return;                     // the services lists
  const std::string cle = LireChaineCourte(lue.Cle, LongueurCle);
  const Cardinal famille = NumeroFamille(lue.Famille);
  if (TrouverColonne(lue.Liste, cle)) {
    TypeColonneListe& c = *TableColonnes;
    c.Options = Byte((c.Options & ~OptionColonneAffichee) | (lue.Options & OptionColonneAffichee));
    // A mandatory column that may be shown is always shown.
    if ((c.Options & OptionColonneDisponible) && !(c.Options & (OptionColonneOptionnelle | OptionColonneAffichee)))
      c.Options |= OptionColonneAffichee;
    if (lue.Position > 0) c.Position = lue.Position;
    std::copy(std::begin(lue.Largeurs), std::end(lue.Largeurs), c.Largeurs);
    c.LargeurImpression = lue.LargeurImpression;
    if (famille != 0) c.Famille = famille;
    XiModifier(TableColonnes);
  } else if (ColonneDeLaListe(lue.Liste, cle)) {
    std::memcpy(TableColonnes, &lue, sizeof lue);
    TableColonnes->Famille = famille;
    XiAjouter(TableColonnes);
  }
}

// The record numbers of a list's entries in position order.
std::vector<Cardinal> EntreesParPosition(Byte liste) {
  std::vector<Cardinal> numeros;
  TrouverColonneAPosition(liste, 0);
  while (XiStatut > 0 && TableColonnes->Liste == liste) {
    numeros.push_back(XiNumeroCourant(TableColonnes));
    if (!XiSuivant(TableColonnes, IndexColonnesPosition)) break;
  }
  return numeros;
}

// Settings older than 3.1.0 had no code column before the name column.
void InsererColonnesCodeAvantNom() {
  static const struct {
    Byte liste;
    const char* nom;
    const char* code;
  } paires[] = {{4, "ColProfNom", "ColProfCode"}, {6, "ColGroupeNom", "ColGroupeCode"}, {10, "ColSalleNom", "ColSalleCode"}};
  TGardePosition garde(TableColonnes);
  for (const auto& p : paires) {
    if (!TrouverColonne(p.liste, p.nom)) continue;
    const Cardinal nom = XiNumeroCourant(TableColonnes);
    const Cardinal position = TableColonnes->Position;
    const std::vector<Cardinal> numeros = EntreesParPosition(p.liste);
    const auto debut = std::find(numeros.begin(), numeros.end(), nom);
    for (auto n = debut; n != numeros.end(); ++n) {
      XiLire(TableColonnes, *n);
      ++TableColonnes->Position;
      XiModifier(TableColonnes);
    }
    if (TrouverColonne(p.liste, p.code)) {
      TableColonnes->Position = position;
      XiModifier(TableColonnes);
    }
  }
}

// Settings of 3.1.11 and older kept the counters' columns where their
// period columns now stand.
void ReporterColonnesPeriode() {
  static const char* const paires[][2] = {{"ColProfT1", "ColProfT1Periode"},
                                          {"ColProfT2Th", "ColProfT2ThPeriode"},
                                          {"ColProfT2ThRealise", "ColProfT2ThRealisePeriode"},
                                          {"ColProfT3Realise", "ColProfT3RealisePeriode"}};
  TGardePosition garde(TableColonnes);
  for (const auto& p : paires) {
    if (!TrouverColonne(4, p[0])) continue;
    const TypeColonneListe source = *TableColonnes;
    if (!TrouverColonne(4, p[1])) continue;
    TypeColonneListe& c = *TableColonnes;
    c.Options = Byte((c.Options & ~OptionColonneAffichee) | (source.Options & OptionColonneAffichee));
    c.Position = source.Position;
    c.Famille = source.Famille;
    std::copy(std::begin(source.Largeurs), std::end(source.Largeurs), c.Largeurs);
    c.LargeurImpression = source.LargeurImpression;
    XiModifier(TableColonnes);
  }
}

void AfficherColonnesCompteursCFA() {
  for (const char* cle : {"ColProfT1", "ColProfT2Th", "ColProfT2ThRealise", "ColProfT3Realise"})
    ModifierOptionColonne(4, cle, true, OptionColonneAffichee);
}

void AppliquerCorrections(const TypeVersionBase& version) {
  if (Avant(version, 3, 6, 0) && ParametresBase()->CFA()) AfficherColonnesCompteursCFA();
  if (Avant(version, 3, 1, 0)) InsererColonnesCodeAvantNom();
  if (Avant(version, 3, 1, 12)) ReporterColonnesPeriode();
  RenumeroterToutesColonnes();
}

}  // namespace

bool SauverColonnes(TStream& flux) {
  if (!TableColonnes) CreerTableColonnes();
  Byte tete[8];
  PutLE32(tete, XiNombreFiches(TableColonnes));
  PutLE32(tete + 4, TailleFicheColonneStockee);
  if (flux.Write(tete, 8) != 8) return false;
  TGardePosition garde(TableColonnes);
  bool complet = true;
  Byte liste = 0;
  Cardinal derniere = 0;
  for (bool lu = XiPremier(TableColonnes, IndexColonnesPosition); lu && complet;
       lu = XiSuivant(TableColonnes, IndexColonnesPosition)) {
    TypeColonneListe c = *TableColonnes;
    if (c.Liste != liste) {
      liste = c.Liste;
      derniere = 0;
    }
    // Shown columns leave in strictly increasing positions.
    if ((c.Options & OptionColonneAffichee) && c.Position != 0 && derniere >= c.Position) c.Position = derniere + 1;
    derniere = c.Position;
    Byte b[TailleFicheColonneStockee];
    Encoder(c, IdentifiantFamille(c.Famille), b);
    complet = flux.Write(b, Integer(TailleFicheColonneStockee)) == Integer(TailleFicheColonneStockee);
  }
  return complet;
}

bool ChargerColonnes(TStream& flux, Cardinal nombre, const TypeVersionBase& version) {
  if (!TableColonnes) InitialiserCatalogueColonnes(false);
  const bool avecEntete = !Avant(version, 3, 0, 11);
  Cardinal stockee = 96;  // what the header says
  if (avecEntete) {
    Byte tete[8];
    if (flux.Read(tete, 8) != 8) return false;
    nombre = GetLE32(tete);
    stockee = GetLE32(tete + 4);
    if (stockee != 92 && stockee != 96 && stockee != 108) {
      // Settings written while the block was still an empty placeholder
      // hold only a length of 0 here: take those 4 bytes alone, so that
      // the blocks after it are read at their place.
      if (nombre == 0) flux.Seek(-4, TSeekOrigin::soCurrent);
      return false;
    }
  }
  const Cardinal taille = stockee == 92 ? 92 : Avant(version, 4, 0, 99) ? 96 : 108;
  const Int64 apresEntete = flux.GetPosition();
  // A count whose records would go past the end of the stream is refused
  // before anything is read or moved.
  if (Int64(nombre) * Int64(std::max(stockee, taille)) > flux.Remaining()) return false;

  TGardePosition famille(UniteFamilles);
  TGardePosition colonne(TableColonnes);
  bool entier = true;
  Byte b[TailleFicheColonneStockee];
  for (Cardinal reste = nombre; reste > 0; --reste) {
    if (flux.Read(b, Integer(taille)) != Integer(taille)) {
      entier = false;
      break;
    }
    Appliquer(Convertir(b, taille));
  }
  colonne.Restaurer();
  bool resultat = entier;
  if (!entier && avecEntete) {
    const Int64 fin = apresEntete + Int64(nombre) * Int64(stockee);
    resultat = fin <= flux.GetSize() && flux.Seek(fin, TSeekOrigin::soBeginning) == fin;
  }
  famille.Restaurer();
  AppliquerCorrections(version);
  return resultat;
}

void InstallerColonnesReglages() {
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.CatalogueColonnes;
  bloc.Ecrire = [](TStream& flux) { SauverColonnes(flux); };
  bloc.Lire = [](TStream& flux, const TypeVersionBase& version) { return ChargerColonnes(flux, 0, version); };
  bloc.Defauts = [] { InitialiserCatalogueColonnes(false); };
}

void DesinstallerColonnesReglages() { BlocsReglagesUtilisateur.CatalogueColonnes = TBlocEmbarque{}; }
