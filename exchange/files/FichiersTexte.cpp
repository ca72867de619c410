#include "exchange/files/FichiersTexte.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "exchange/files/EcrivainsExport.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

THook<std::string()> TextePressePapiersHook;
THook<void(const std::string& texte)> EcrirePressePapiersHook;

namespace {

constexpr std::int32_t kSansLimite = std::numeric_limits<std::int32_t>::max();

// The separator as one character; none when it is empty or longer.
bool CaractereSeparateur(const std::string& separateur, char& c) {
  if (separateur.size() != 1) return false;
  c = separateur[0];
  return true;
}

// The text of a quoted cell starting at `debut` (on its opening quote): its
// value, with the position after the closing quote; false when it does not
// close.
bool LireGuillemets(const std::string& ligne, std::size_t debut, std::string& valeur, std::size_t& fin) {
  valeur.clear();
  for (std::size_t i = debut + 1; i < ligne.size(); ++i) {
    if (ligne[i] != '"') {
      valeur += ligne[i];
    } else if (i + 1 < ligne.size() && ligne[i + 1] == '"') {
      valeur += '"';
      ++i;
    } else {
      fin = i + 1;
      return true;
    }
  }
  return false;
}

// The whole file; a file that cannot be opened, or whose reading fails on
// the way, is no source (an unreadable file must not read as an empty one).
bool LireSource(const std::string& nom, std::string& texte, std::uint8_t& statut, std::string& message) {
  if (!FileExists(nom)) {
    statut = StatutSansSource;
    return false;
  }
  std::FILE* fichier = std::fopen(nom.c_str(), "rb");
  if (!fichier) {
    statut = StatutOuvertureImpossible;
    message = SysErrorMessage(errno);
    return false;
  }
  texte.clear();
  char tampon[65536];
  std::size_t lus = 0;
  while ((lus = std::fread(tampon, 1, sizeof tampon, fichier)) > 0) texte.append(tampon, lus);
  const bool echec = std::ferror(fichier) != 0;
  const int err = errno;
  std::fclose(fichier);
  if (echec) {
    texte.clear();
    statut = StatutOuvertureImpossible;
    message = SysErrorMessage(err);
    return false;
  }
  return true;
}

}  // namespace

std::string TOWKFichierImportExport::NomCourtFichier() const { return ExtractFileName(NomFichier); }

int TOWKFichierImportExport::AjouterColonne(const std::string& nom, int type, int longueur, int decimales,
                                            TFonctionColonne fonction) {
  TColonneFichier c;
  c.Numero = NombreColonnes() + 1;
  c.Nom = nom.substr(0, 255);
  c.Type = type;
  c.Longueur = longueur;
  c.Decimales = decimales;
  c.Fonction = std::move(fonction);
  colonnes_.push_back(std::move(c));
  return colonnes_.back().Numero;
}

// ---------------------------------------------------------------- import

bool TOWKFichierImport::LireLigne(const std::string& texte, std::size_t& position, const std::string& separateur,
                                  std::string& ligne) {
  ligne.clear();
  if (position >= texte.size()) return false;
  char sep = 0;
  const bool guillemets = CaractereSeparateur(separateur, sep);
  bool debutCellule = true, dansGuillemets = false;
  // Where the line would have ended, had the open quote not gone on.
  std::size_t repliPosition = 0, repliLongueur = 0;
  bool repli = false;
  std::size_t i = position;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r') continue;
    if (dansGuillemets) {
      if (c == '"') {
        std::size_t j = i + 1;
        while (j < texte.size() && texte[j] == '\r') ++j;
        if (j < texte.size() && texte[j] == '"') {
          ligne += "\"\"";
          i = j;
          continue;
        }
        // A quoted cell that goes over a line break must end at its closing
        // quote; a quote met further on inside a cell is a stray one, and
        // so was the opening quote: the line ends at its first line feed
        // (else the lines in between would vanish into one cell).
        if (repli && j < texte.size() && texte[j] != '\n' && texte[j] != sep) break;
        dansGuillemets = false;
        repli = false;
      } else if (c == '\n') {
        if (!repli) {
          repli = true;
          repliPosition = i + 1;
          repliLongueur = ligne.size();
        }
      }
      ligne += c;
      continue;
    }
    if (c == '\n') break;
    if (guillemets && debutCellule && c == '"') dansGuillemets = true;
    debutCellule = guillemets && c == sep;
    ligne += c;
  }
  if (dansGuillemets && repli) {
    // The quote never closes, or closes inside a cell further on: the line
    // ends at its first line feed.
    ligne.resize(repliLongueur);
    position = repliPosition;
    return true;
  }
  const bool finAtteinte = i >= texte.size();
  position = finAtteinte ? texte.size() : i + 1;
  return !ligne.empty() || position < texte.size();
}

std::vector<std::string> TOWKFichierImport::Cellules(const std::string& ligne, const std::string& separateur) {
  std::vector<std::string> cellules;
  char sep = 0;
  const bool avecSeparateur = CaractereSeparateur(separateur, sep);
  std::size_t curseur = 0;
  bool premiere = true;
  while (curseur <= ligne.size()) {
    if (!premiere) ++curseur;  // over the separator
    premiere = false;
    if (curseur > ligne.size()) break;
    std::string valeur;
    std::size_t fin = curseur;
    // Only a wholly quoted cell (its closing quote at the separator or the
    // line's end) is unquoted; any other reads as it stands.
    if (avecSeparateur && curseur < ligne.size() && ligne[curseur] == '"' &&
        LireGuillemets(ligne, curseur, valeur, fin) && (fin == ligne.size() || ligne[fin] == sep)) {
    } else {
      valeur.clear();
      fin = curseur;
      while (fin < ligne.size() && !(avecSeparateur && ligne[fin] == sep) && ligne[fin] != '\n' &&
             ligne[fin] != '\r')
        valeur += ligne[fin++];
    }
    cellules.push_back(std::move(valeur));
    curseur = fin;
    if (curseur >= ligne.size()) break;
  }
  return cellules;
}

bool TOWKFichierImport::VerifierNombreColonnes(const std::string& ligne, bool& continuer) {
  return VerifierNombreColonnes(ligne.empty() ? 0 : Cellules(ligne, Separateur).size(), continuer);
}

bool TOWKFichierImport::VerifierNombreColonnes(std::size_t cellules, bool& continuer) {
  NombreCellules = static_cast<std::int32_t>(std::min<std::size_t>(cellules, kSansLimite));
  if (NombreCellules != NombreColonnes() && !IgnorerErreurNombreColonnes && SurErreurNombreDeColonnes)
    SurErreurNombreDeColonnes(*this, continuer);
  return continuer;
}

void TOWKFichierImport::Importer(std::int32_t limite) {
  NbLignesLues = 0;
  Statut = StatutFait;
  arret_ = false;
  MessageErreur.clear();
  NbLignesMax = limite ? limite : kSansLimite;
  bool continuer = true;
  std::string texte;
  if (Source == 1) {
    texte = TextePressePapiersHook();
    if (texte.empty()) {
      Statut = StatutSansSource;
      return;
    }
  } else if (!LireSource(NomFichier, texte, Statut, MessageErreur)) {
    return;
  }
  // The offsets of the characters ANSI lacks, in order.
  std::vector<std::size_t> manquants;
  texte = UserTextToAnsi(texte, &manquants);
  if (SurDebutImport) SurDebutImport(*this);
  std::size_t position = 0;
  std::string ligne;
  PositionLecture = 0;
  TailleSource = texte.size();
  CaractereNonAnsi = false;
  auto lire = [&] {
    ++NbLignesLues;
    const std::size_t debut = position;
    const bool lue = LireLigne(texte, position, Separateur, ligne);
    PositionLecture = position;
    const auto m = std::lower_bound(manquants.begin(), manquants.end(), debut);
    CaractereNonAnsi = m != manquants.end() && *m < position;
    return lue;
  };
  if (AvecEntete && lire()) VerifierNombreColonnes(ligne, continuer);
  std::vector<std::string> cellules;
  while (continuer && !arret_ && NbLignesLues <= NbLignesMax && lire()) {
    // The cells cut once: they are counted, then read.
    cellules = Cellules(ligne, Separateur);
    if (!VerifierNombreColonnes(ligne.empty() ? 0 : cellules.size(), continuer)) {
      Statut = StatutLigneRefusee;
      break;
    }
    if (SurDebutDeLigne) SurDebutDeLigne(*this);
    bool ecrire = true;
    for (std::size_t n = 1; n <= cellules.size() && continuer; ++n) {
      std::string& cellule = cellules[n - 1];
      const int col = static_cast<int>(n);
      if (col > NombreColonnes() && SurColonneNonDefinie) SurColonneNonDefinie(*this, col, continuer, cellule);
      if (col <= NombreColonnes()) {
        TColonneFichier& c = Colonne(col);
        if (c.Fonction) c.Fonction(*this, col, c.Type, c.Longueur, c.Decimales, continuer, cellule, ecrire);
      }
    }
    if (!continuer) {
      Statut = StatutArrete;
      break;
    }
    if (SurFinDeLigne) SurFinDeLigne(*this);
  }
  if (arret_ && Statut == StatutFait) Statut = StatutArrete;
  if (SurFinImport) SurFinImport(*this);
}

// ---------------------------------------------------------------- export

std::string TOWKFichierExport::CelluleSeparee(const std::string& valeur, const std::string& separateur) {
  const bool aCiter = (!separateur.empty() && valeur.find(separateur) != std::string::npos) ||
                      valeur.find_first_of("\r\n") != std::string::npos || (!valeur.empty() && valeur[0] == '"');
  if (!aCiter) return valeur;
  std::string cite = "\"";
  for (char c : valeur) {
    if (c == '"') cite += '"';
    cite += c;
  }
  return cite + '"';
}

std::string TOWKFichierExport::TexteEntete() const { return EcrivainTexte(Separateur)->Entete(*this); }

bool TOWKFichierExport::EnregistrementSuivant(bool& premier) {
  if (premier) {
    premier = false;
    if (SurSauverPointeurs) SurSauverPointeurs(*this);
    return SurAccederAuPremier && SurAccederAuPremier(*this);
  }
  return SurAvancer && SurAvancer(*this);
}

void TOWKFichierExport::Exporter(int mode, std::int32_t limite) {
  Statut = StatutFait;
  MessageErreur.clear();
  if (colonnes_.empty()) return;
  NbLignesMax = limite ? limite : kSansLimite;
  std::unique_ptr<IEcrivainExport> ecrivain;
  if (FormatFichier == 1) {
    ecrivain = std::make_unique<TEcrivainDBase>();
  } else if (Sortie == 2) {
    ecrivain = std::make_unique<TEcrivainPressePapiers>(EcrivainTexte(Separateur));
  } else {
    ecrivain = EcrivainTexte(Separateur);
  }
  if (SurDebutExport) SurDebutExport(*this);
  ecrivain->Ecrire(*this, mode);
  if (Statut == StatutOuvertureImpossible) return;
  if (SurFinExport) SurFinExport(*this);
}
