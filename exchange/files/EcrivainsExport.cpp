/*
 * Turns the records of an export component into a text file, clipboard text or a dBase table. The
 * writers pull: they ask the component for a record, then run the columns' getters in column order
 * until one of them ends the record. The text formats share one loop, Produire, whose callback
 * receives the text, so the same loop feeds a file or the clipboard while overrides shape the
 * header, separators and cells. The dBase writer declares its fields first, then fills records
 * through a callback of its own. File errors end in the component's Statut and MessageErreur.
 */
#include "exchange/files/EcrivainsExport.h"

#include <algorithm>

#include "exchange/files/DBase.h"
#include "exchange/files/FichiersTexte.h"
#include "platform/AtomicFile.h"
#include "platform/SysUtils.h"

namespace {

// The cell buffer of the export: a text is cut at 3001 characters, a
// separated column is 3000 wide.
constexpr std::size_t kTampon = 3001;
constexpr int kLargeurSeparee = 3000;
// The text handed out in pieces of this size at least.
constexpr std::size_t kMorceau = 65536;

// The first `largeur` characters of the cell buffer, without the blanks and
// control characters that end them.
std::string SansFinBlanche(const std::string& tampon, std::size_t largeur) {
  // The unsigned comparison below keeps accented ANSI bytes: as signed chars they would be
  // negative and be stripped like blanks.
  std::string t = tampon.substr(0, largeur);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
  return t;
}

std::size_t Largeur(const TColonneFichier& c) {
  // A negative width counts as 0. The upper bound stays below kTampon, so cutting the padded
  // buffer at this width always gives exactly that many characters.
  return static_cast<std::size_t>(std::clamp(c.Longueur, 0, kLargeurSeparee));
}

void Echec(TOWKFichierExport& source, int erreur) {
  source.Statut = StatutOuvertureImpossible;
  source.MessageErreur = SysErrorMessage(erreur);
}

}  // namespace

// ---------------------------------------------------------------- text

void TEcrivainTexte::Ecrire(TOWKFichierExport& source, int mode) {
  // Line by line, Produire never calls the callback; each record overwrites source.Ligne.
  if (source.Sortie != 0) {
    Produire(source, true, [](std::string&) { return true; });
    return;
  }
  TAtomicFile fichier;
  if (fichier.Open(source.NomFichier, -1, mode == 1) != 0) return Echec(source, fichier.Error());
  bool ecrit = true;
  // Produire returns nothing, so the callback both stops the loop on a failed write and keeps the
  // result in ecrit, which then prevents the Commit.
  Produire(source, false, [&](std::string& morceau) { return ecrit = fichier.Write(morceau) == 0; });
  if (!ecrit || fichier.Commit(true) != 0) Echec(source, fichier.Error());
}

void TEcrivainTexte::Produire(TOWKFichierExport& source, bool ligneParLigne,
                              const std::function<bool(std::string&)>& emettre) {
  std::string sortie;
  std::int32_t lignesEcrites = 0;
  source.Ligne.clear();
  if (source.AvecEntete) {
    if (ligneParLigne) {
      source.Entete = Entete(source);
    } else {
      sortie += Entete(source) + "\r\n";
      ++lignesEcrites;
    }
  }
  bool premier = true, arrete = false;
  // The record is fetched before the limit is tested. With NbLignesMax 10 and a header in the
  // text, nine records are written and a tenth is fetched but dropped. A header sent to
  // source.Entete is not counted.
  while (source.EnregistrementSuivant(premier) && lignesEcrites < source.NbLignesMax) {
    std::string ligne;
    bool continuer = true, ecrire = true;
    for (int col = 1; col <= source.NombreColonnes() && continuer; ++col) {
      TColonneFichier& c = source.Colonne(col);
      // Here ecrire still holds the previous column's answer. If the second of three getters
      // clears it, the line is "a;c": one separator after a, none after the skipped cell.
      if (col > 1 && ecrire) Separer(ligne);
      // Must come before the getter, which is handed c.Longueur.
      PreparerColonne(c);
      // A column without a getter keeps this blank buffer: blanks in fixed width, an empty cell
      // between separators.
      std::string tampon(kTampon, ' ');
      if (c.Fonction) {
        ecrire = true;
        std::string texte;
        // A getter that clears continuer ends the line after its own cell; the shortened line is
        // still written and the next record follows.
        c.Fonction(source, col, c.Type, c.Longueur, c.Decimales, continuer, texte, ecrire);
        tampon = texte.substr(0, kTampon);
        tampon.resize(kTampon, ' ');
      }
      if (ecrire) AjouterCellule(ligne, c, tampon);
    }
    if (ligneParLigne) {
      source.Ligne = ligne;
    } else {
      sortie += ligne + "\r\n";
    }
    ++lignesEcrites;
    if (!ligneParLigne && sortie.size() >= kMorceau) {
      if (!emettre(sortie)) {
        arrete = true;
        break;
      }
      sortie.clear();
    }
  }
  // Also reached when the callback stopped the run, so the component gets its positions back
  // either way.
  if (source.SurRestaurerPointeurs) source.SurRestaurerPointeurs(source);
  if (!arrete && !ligneParLigne) emettre(sortie);
}

std::string TEcrivainLargeurFixe::Entete(const TOWKFichierExport& source) const {
  std::string entete;
  for (int col = 1; col <= source.NombreColonnes(); ++col) {
    const TColonneFichier& c = source.Colonne(col);
    const auto largeur = static_cast<std::size_t>(std::max(c.Longueur, 0));
    // Names follow the column width: "QUANTITE" in a width of 4 becomes "QUAN".
    std::string cellule = c.Nom.substr(0, largeur);
    cellule.resize(largeur, ' ');
    entete += cellule;
  }
  return entete;
}

void TEcrivainLargeurFixe::AjouterCellule(std::string& ligne, const TColonneFichier& c,
                                          const std::string& tampon) const {
  std::string cellule = tampon.substr(0, Largeur(c));
  // Replaced one for one, so the width holds: a CR LF pair becomes two blanks.
  std::replace_if(cellule.begin(), cellule.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
  ligne += cellule;
}

std::string TEcrivainSepare::Entete(const TOWKFichierExport& source) const {
  std::string entete;
  for (int col = 1; col <= source.NombreColonnes(); ++col) {
    const TColonneFichier& c = source.Colonne(col);
    if (c.Numero > 1) entete += separateur_;
    entete += TOWKFichierExport::CelluleSeparee(c.Nom, separateur_);
  }
  return entete;
}

// Set on the component's own column, because both the getter and Largeur read the width from
// there.
void TEcrivainSepare::PreparerColonne(TColonneFichier& c) const { c.Longueur = kLargeurSeparee; }

void TEcrivainSepare::AjouterCellule(std::string& ligne, const TColonneFichier& c, const std::string& tampon) const {
  ligne += TOWKFichierExport::CelluleSeparee(SansFinBlanche(tampon, Largeur(c)), separateur_);
}

std::unique_ptr<TEcrivainTexte> EcrivainTexte(const std::string& separateur) {
  if (separateur.empty()) return std::make_unique<TEcrivainLargeurFixe>();
  return std::make_unique<TEcrivainSepare>(separateur);
}

// ---------------------------------------------------------------- clipboard

void TEcrivainPressePapiers::Ecrire(TOWKFichierExport& source, int) {
  std::string texte;
  // Passing false collects the whole text whatever source.Sortie says.
  texte_->Produire(source, false, [&](std::string& morceau) {
    texte += morceau;
    return true;
  });
  EcrirePressePapiersHook(texte);
}

// ---------------------------------------------------------------- dBase

void TEcrivainDBase::Ecrire(TOWKFichierExport& source, int) {
  TypeFichierDBase f;
  InitialiserFichierDBase(f, source.NomFichier);
  // Fields are added in column order, so column number and field number agree. The records below
  // rely on this rather than on names, which may be shortened or given a suffix.
  for (int col = 1; col <= source.NombreColonnes(); ++col) {
    const TColonneFichier& c = source.Colonne(col);
    TypeChampDBase type = TypeChampDBase::ChampCaractere;
    if (c.Type == 2 || c.Type == 3 || c.Type == 4 || c.Type == 5 || c.Type == 17) type = TypeChampDBase::ChampNumerique;
    if (c.Type == 7) type = TypeChampDBase::ChampDate;
    if (c.Type == 11) type = TypeChampDBase::ChampLogique;
    // A dBase date is "yyyymmdd", whatever the column's width.
    const int longueur = type == TypeChampDBase::ChampDate ? 8 : std::clamp(c.Longueur, 0, 255);
    // The descriptor keeps the length in one byte, hence the limit of 255: a length of 300 would
    // be stored as 44 while the record grew by 300.
    AjouterChampDBase(f, c.Nom, type, longueur, c.Decimales);
  }
  bool premier = true;
  try {
    EcrireFichierDBase(f, nullptr, [&](TypeFichierDBase& e) {
      // The answers are opposite: EnregistrementSuivant says true for a record, this callback says
      // true when none is left.
      if (!source.EnregistrementSuivant(premier)) return true;
      bool continuer = true;
      for (int col = 1; col <= source.NombreColonnes() && continuer; ++col) {
        TColonneFichier& c = source.Colonne(col);
        if (!c.Fonction) continue;
        std::string texte;
        bool ecrire = true;
        c.Fonction(source, col, c.Type, c.Longueur, c.Decimales, continuer, texte, ecrire);
        // A numeric field accepts only a point; "12,5" left as it is would be written as blanks.
        if (c.Type == 4 || c.Type == 5) std::replace(texte.begin(), texte.end(), ',', '.');
        // Unlike in the text formats, the column that ends the record is not written. It and the
        // columns after it stay blank, and the record is still added.
        if (continuer) EcrireValeurChampDBase(e, col, texte);
      }
      return false;
    }, nullptr);
  } catch (const EDBError& e) {
    // Reached for a number too wide for its field or a failed replacement of the file.
    source.Statut = StatutOuvertureImpossible;
    source.MessageErreur = e.Message;
    // The records' positions saved at the first record go back as after a
    // whole run.
    if (!premier && source.SurRestaurerPointeurs) source.SurRestaurerPointeurs(source);
    FermerFichierDBase(f);
    return;
  }
  if (source.SurRestaurerPointeurs) source.SurRestaurerPointeurs(source);
  FermerFichierDBase(f);
}
