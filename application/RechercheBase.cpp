/*
 * Walks a folder tree breadth first and collects the entries whose names match a pattern, then
 * lets the caller sort them, delete one or open one. Rechercher drives the walk: for each folder
 * it gathers the subfolders into the next level, then lists the matches, and rows and counters go
 * out through hooks as they come. Arret is shared with whatever TraiterMessages runs between two
 * folders, which is how a stop reaches the loop. Modification times are kept packed in 32 bits,
 * and the date column is sorted in that form.
 */
#include "application/RechercheBase.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "application/Fichier.h"
#include "application/Noyau.h"
#include "application/SupFichiers.h"
#include "application/SupFichiers_p.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

std::string TexteTaille(Int64 taille, bool apresTri) {
  if (taille / 1024 == 0) return IntToStr(taille);
  return IntToStr(taille / 1024 + 1) + (apresTri ? " " : "") + TraduireCle("SupConstKo1");
}

// Bits from the top: years since 1980 (7), month (4), day (5), hour (5), minute (6), seconds
// halved (5). For 15 March 2024 at 10:30:44 the fields are 44, 3, 15, 10, 30 and 22, giving
// 0x586F53D6.
Integer DateFichierPacquee(TDateTime date) {
  Word a = 0, m = 0, j = 0, h = 0, mi = 0, s = 0, ms = 0;
  DecodeDateTime(date, a, m, j, h, mi, s, ms);
  // The year field has no room for a year before 1980; the 0 returned has month 0, which
  // DateDepuisPacquee turns back into date 0.
  if (a < 1980) return 0;
  const Cardinal d = (Cardinal(a - 1980) << 25) | (Cardinal(m) << 21) | (Cardinal(j) << 16) | (Cardinal(h) << 11) |
                     (Cardinal(mi) << 5) | Cardinal(s / 2);
  return Integer(d);
}

TDateTime DateDepuisPacquee(Integer date) {
  // Unsigned before any shift: from 2044 on the packed value is negative as an Integer, and a
  // signed shift would carry the sign into the year.
  const Cardinal d = Cardinal(date);
  TDateTime jour = 0, heure = 0;
  if (!TryEncodeDate(Word(1980 + (d >> 25)), Word((d >> 21) & 15), Word((d >> 16) & 31), jour)) return 0;
  // An impossible time, such as a seconds field of 31 (62 seconds), loses the time but keeps the
  // day.
  if (!TryEncodeTime(Word((d >> 11) & 31), Word((d >> 5) & 63), Word((d & 31) * 2), 0, heure)) return jour;
  return jour + heure;
}

std::string TexteDate(Integer date) {
  const TDateTime t = DateDepuisPacquee(date);
  if (t == DateOf(t)) return FormatDateTime(FormatSettings.ShortDateFormat, t);
  return FormatDateTime(FormatSettings.ShortDateFormat + " " + FormatSettings.LongTimeFormat, t);
}

bool CorrespondMotif(const std::string& nomDonne, const std::string& motifDonne) {
  const std::string nom = AnsiUpperCase(nomDonne), motif = AnsiUpperCase(motifDonne);
  // Greedy matching with one remembered star (no backtracking beyond it).
  std::size_t n = 0, m = 0, etoile = std::string::npos, reprise = 0;
  while (n < nom.size()) {
    if (m < motif.size() && (motif[m] == '?' || motif[m] == nom[n])) {
      ++n;
      ++m;
    } else if (m < motif.size() && motif[m] == '*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != std::string::npos) {
      // Mismatch after a star: the star swallows one more character and the rest of the pattern is
      // tried again from there. With "*.Smp" and "a.b.smp", the first "." matches, "b" fails
      // against "S", and the star grows until it covers "a.b".
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < motif.size() && motif[m] == '*') ++m;
  // Pattern left over, other than stars, means the name ended too soon: "base" does not match
  // "base?".
  return m == motif.size();
}

std::string MotifDeNom(std::string& nom) {
  if (nom.find('.') == std::string::npos) nom += ".Smp";
  const std::size_t p = UpperCase(nom).find(".SMP");
  // The length may run past the end, since substr stops there: "plan" became "plan.Smp" and comes
  // back whole. A name with another extension is its own pattern.
  return p == std::string::npos ? nom : nom.substr(0, p + 5);
}

std::string DossierDepartParDefaut() {
  char tampon[4096];
  if (!getcwd(tampon, sizeof tampon)) return "/";
  std::string dossier = tampon;
  struct stat s {};
  if (stat(dossier.c_str(), &s) != 0) return "/";
  // Up while the parent lies on the same file system.
  while (dossier != "/") {
    const std::size_t barre = dossier.rfind('/');
    const std::string parent = barre == 0 ? "/" : dossier.substr(0, barre);
    struct stat p {};
    // A change of device marks a mount point: from "/media/usb/data", with a disk mounted on
    // "/media/usb", the climb stops at "/media/usb".
    if (stat(parent.c_str(), &p) != 0 || p.st_dev != s.st_dev) break;
    dossier = parent;
  }
  return dossier;
}

TRechercheBase::TRechercheBase() : DossierDepart(DossierDepartParDefaut()) {}

namespace {

// The entries of a folder in the order the file system lists them, with
// their own status (links not followed); "." and ".." left out.
template <class F>
void ParcourirEntrees(const std::string& dossier, F&& f) {
  DIR* d = opendir(dossier.c_str());
  // A folder that cannot be opened counts as empty, so the search goes on with the others.
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    const std::string nom = e->d_name;
    if (nom == "." || nom == "..") continue;
    struct stat s {};
    if (lstat((dossier + "/" + nom).c_str(), &s) != 0 || S_ISLNK(s.st_mode)) continue;
    f(nom, s);
  }
  closedir(d);
}

std::string Joindre(const std::string& dossier, const std::string& nom) {
  return dossier.empty() || dossier.back() != '/' ? dossier + "/" + nom : dossier + nom;
}

TDateTime DateModification(const struct stat& s) {
  std::tm t {};
  const std::time_t secondes = s.st_mtime;
  localtime_r(&secondes, &t);
  TDateTime jour = 0, heure = 0;
  if (!TryEncodeDate(Word(t.tm_year + 1900), Word(t.tm_mon + 1), Word(t.tm_mday), jour)) return 0;
  // tm_sec can be 60 on a leap second, which is brought back to 59 to stay a valid time.
  TryEncodeTime(Word(t.tm_hour), Word(t.tm_min), Word(std::min(t.tm_sec, 59)), 0, heure);
  return jour + heure;
}

}  // namespace

void TRechercheBase::AjouterSousDossiers(const std::string& dossier, std::vector<std::string>& liste) const {
  ParcourirEntrees(dossier, [&](const std::string& nom, const struct stat& s) {
    if (S_ISDIR(s.st_mode)) liste.push_back(Joindre(dossier, nom));
  });
}

void TRechercheBase::ListerDossier(const std::string& dossier) {
  const std::string affiche = dossier.size() > 1 && dossier.back() == '/' ? dossier.substr(0, dossier.size() - 1) : dossier;
  ParcourirEntrees(dossier, [&](const std::string& nom, const struct stat& s) {
    if (!CorrespondMotif(nom, Motif)) return;
    TFichierTrouve f;
    f.Nom = nom;
    // The root is kept as an empty folder so that NomComplet gives "/a.Smp" and not "//a.Smp". A
    // matching folder is listed too, with size 0.
    f.Dossier = affiche == "/" ? "" : affiche;
    f.TailleReelle = S_ISREG(s.st_mode) ? Int64(s.st_size) : 0;
    f.Taille = Integer(Cardinal(f.TailleReelle & 0xFFFFFFFF));
    f.Date = DateFichierPacquee(DateModification(s));
    // The hook runs before the record enters Resultats, so a handler does not find the row there
    // yet; the move has to stay last because it empties f.
    FichierAjoute(f);
    ++FichiersTrouves;
    CompteursChanges(TexteCompteurs());
    Resultats.push_back(std::move(f));
  });
  ++DossiersParcourus;
  CompteursChanges(TexteCompteurs());
}

void TRechercheBase::Rechercher() {
  Resultats.clear();
  ResultatsCrees = true;
  FichiersTrouves = 0;
  DossiersParcourus = 0;
  Arret = false;
  EnCours = true;
  std::vector<std::string> niveau, suivant;
  AjouterSousDossiers(DossierDepart, niveau);
  ListerDossier(DossierDepart);
  while (!niveau.empty() && !Arret) {
    suivant.clear();
    for (const std::string& dossier : niveau) {
      // Handlers run here may call Arreter, hence the test right after, before the next folder is
      // read.
      TraiterMessages(0);
      if (Arret) break;
      AjouterSousDossiers(dossier, suivant);
      ListerDossier(dossier);
    }
    niveau.swap(suivant);
  }
  EnCours = false;
  // Sent once more because a stop changes the wording TexteCompteurs picks.
  CompteursChanges(TexteCompteurs());
}

std::vector<TFichierTrouve> TRechercheBase::Trier(Integer colonne) const {
  std::vector<TFichierTrouve> tries = Resultats;
  if (!ResultatsCrees) return {};
  // Sorts a copy, so Resultats keeps the order found, and the stable sort keeps that order between
  // equal keys. A column other than 0, 1 or 2 sorts by date.
  std::stable_sort(tries.begin(), tries.end(), [colonne](const TFichierTrouve& a, const TFichierTrouve& b) {
    switch (colonne) {
      case 0: return AnsiCompareText(a.Nom, b.Nom) < 0;
      case 1: return AnsiCompareText(a.Dossier, b.Dossier) < 0;
      case 2: return a.Taille < b.Taille;
      default: return a.Date < b.Date;
    }
  });
  return tries;
}

std::string TRechercheBase::TexteCompteurs() const {
  return IntToStr(FichiersTrouves) + " " + TraduireCle("EcrRechercherBaseFichiersTrouves") + " " +
         IntToStr(DossiersParcourus) + " " +
         TraduireCle(Arret ? "EcrRechercherBaseDossiersParcourusStop" : "EcrRechercherBaseDossiersParcourus");
}

bool PeutOuvrirFichierTrouve(const std::string& nomComplet) {
  return LowerCase(nomComplet).find(".smp") != std::string::npos;
}

bool SupprimerFichierTrouve(const std::string& nomComplet) {
  if (AfficherMessage(fichiers_p::GenreQuestion, TraduireCle("EcrRechercherBaseEcraser") + "\r" + nomComplet, "",
                      MB_Oui | MB_Non) != ID_Oui)
    return false;
  return DeleteFile(nomComplet);
}

bool OuvrirFichierTrouve(const std::string& nomComplet) {
  LireLaBase(nomComplet);
  return FichierOWK().Charge();
}
