/*
 * Stores the program's settings as registry texts and builds on them the session values, window
 * placements, the list of recent bases and the reopen menu. InitialiserRegistre has to run first:
 * it creates the shared settings object and the key prefix the paths start from, and without it
 * reads give nothing and writes are dropped. Session and main window values are written under the
 * machine root and read there first, with the user root as fallback; form placements use the user
 * root alone. Recent bases sit in numbered slots, slot 1 being the latest, which also supplies the
 * default file name.
 */
#include "application/Registre.h"

#include <algorithm>
#include <memory>

#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"

namespace {

// Null before InitialiserRegistre and after LibererRegistre, so code that goes through Registre()
// tests the pointer.
std::unique_ptr<TRegistre> registre;
// Ends with a backslash, so subkey names are appended directly.
std::string cleProgramme;
// How many recent bases the menu offers, held between 0 and NombreMaxBasesMemorisees;
// MemoriserBase does not use it and walks up to the maximum.
Integer nombreBases = 0;

const char* const CleFenetrePrincipale = "Main Window";
const char* const CleSession = "Session";
const char* const NomNombreBases = "NombreBasesMemorisees";

std::string NomSlot(Integer n) { return "Base " + IntToStr(n); }


// A decimal text read where a number is expected: false when it is none.
bool Nombre(const std::string& texte, Integer& valeur) {
  const std::string t = Trim(texte);
  return !t.empty() && TryStrToInt(t, valeur);
}

// Machine root, then the user root when the machine has nothing; false
// when the last read failed.
bool LireMachinePuisUtilisateur(const std::string& cle, const std::string& nom, std::string& texte) {
  TRegistre* r = Registre();
  if (!r) return false;
  texte = r->LireMachine(cle, nom);
  // An empty text, not the error flag, triggers the fallback, so an empty machine value also
  // yields to the user's. The flag tested below then comes from the user read, and an earlier
  // machine failure no longer counts.
  if (texte.empty()) texte = r->LireUtilisateur(cle, nom);
  return !r->Erreur;
}

// Bounds from above only; callers deal with negative counts themselves.
Integer Borner(Integer nombre) { return nombre > NombreMaxBasesMemorisees ? NombreMaxBasesMemorisees : nombre; }

}  // namespace

// --- settings object --------------------------------------------------------------------------------

void TRegistre::Ecrire(TRacine racine, const std::string& cle, const std::string& nom, const std::string& texte) {
  // Each call resets the error state first, so Erreur and TexteErreur describe the last read or
  // write only and must be looked at before the next one.
  Erreur = false;
  TexteErreur.clear();
  TRegistry r;
  r.SetRootKey(racine == rcMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
  bool ouverte = false;
  try {
    // The leading backslash makes the path start at the root key, and true creates the key when it
    // is absent. Registry exceptions end up in Erreur instead of reaching the caller.
    ouverte = r.OpenKey("\\" + cle, true);
  } catch (const std::exception&) {
    ouverte = false;
  }
  if (!ouverte) {
    Erreur = true;
    TexteErreur = "CreateKey failed for path \"" + cle + "\"";
    return;
  }
  try {
    r.WriteString(nom, texte);
  } catch (const std::exception&) {
    Erreur = true;
    TexteErreur = "RegSetValueEx failed for path \"" + cle + "\" key \"" + nom + "\"";
  }
  r.CloseKey();
}

std::string TRegistre::Lire(TRacine racine, const std::string& cle, const std::string& nom) {
  Erreur = false;
  TexteErreur.clear();
  TRegistry r;
  r.SetRootKey(racine == rcMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
  bool ouverte = false;
  try {
    ouverte = r.OpenKeyReadOnly("\\" + cle);
  } catch (const std::exception&) {
    ouverte = false;
  }
  if (!ouverte) {
    Erreur = true;
    TexteErreur = "OpenKey failed for path \"" + cle + "\"";
    return {};
  }
  std::string texte;
  bool lu = false;
  try {
    // The type is checked because a value that is not a text, such as a number, is to be reported
    // as not found. A stored empty text is still a successful read: the result is "" as for a
    // missing value, and only Erreur tells them apart.
    if (r.ValueExists(nom) && (r.GetDataType(nom) == rdString || r.GetDataType(nom) == rdExpandString)) {
      texte = r.ReadString(nom);
      lu = true;
    }
  } catch (const std::exception&) {
    lu = false;
  }
  if (!lu) {
    texte.clear();
    Erreur = true;
    TexteErreur = "Key \"" + nom + "\" not found in path \"" + cle + "\"";
  }
  // Up to the first zero, as a text read into a zero-filled buffer.
  const std::size_t zero = texte.find('\0');
  if (zero != std::string::npos) texte.resize(zero);
  r.CloseKey();
  return texte;
}

// --- module -------------------------------------------------------------------------------------------

TRegistre* Registre() { return registre.get(); }
const std::string& CleProgramme() { return cleProgramme; }

void InitialiserRegistre(const std::function<void(TypeVersion&)>& version, Integer maximum) {
  registre = std::make_unique<TRegistre>();
  TypeVersion v;
  if (version) version(v);
  // Major and minor version are part of the path, so 3.1 and 3.2 each have their own settings.
  cleProgramme = "Software\\Quillon Savaret\\" + v.Nom + "\\" + IntToStr(v.Majeur) + "." + IntToStr(v.Mineur) + "\\";
  // Needs both the object and the prefix set just above, since it reads and writes a session
  // value.
  LireNombreBasesMemorisees(maximum);
}

void LibererRegistre() {
  registre.reset();
  cleProgramme.clear();
  nombreBases = 0;
}

std::string LireSession(const std::string& nom) {
  std::string texte;
  if (!LireMachinePuisUtilisateur(cleProgramme + CleSession, nom, texte)) return {};
  return texte;
}

void EcrireSession(const std::string& nom, const std::string& texte) {
  if (TRegistre* r = Registre()) r->EcrireMachine(cleProgramme + CleSession, nom, texte);
}

std::string LireFichierSession(const std::string& nom) { return SettingToFileName(LireSession(nom)); }

void EcrireFichierSession(const std::string& nom, const std::string& fichier) {
  EcrireSession(nom, FileNameToSetting(fichier));
}

// --- main window ----------------------------------------------------------------------------------------

void RestaurerFenetrePrincipale(TPlacementFenetre& p) {
  const std::string cle = cleProgramme + CleFenetrePrincipale;
  struct {
    const char* nom;
    Integer* valeur;
    // Marks the sizes, which must be positive; Left and Top may be negative, as on a screen placed
    // left of the main one.
    bool taille;
  } const valeurs[] = {{"Left", &p.Gauche, false}, {"Top", &p.Haut, false}, {"Width", &p.Largeur, true},
                       {"Height", &p.Hauteur, true}};
  for (const auto& v : valeurs) {
    std::string texte;
    Integer n = 0;
    // A damaged value (not a number, or a size that is not positive)
    // keeps the window's own.
    if (LireMachinePuisUtilisateur(cle, v.nom, texte) && Nombre(texte, n) && (!v.taille || n > 0)) *v.valeur = n;
  }
  std::string plein;
  const bool lu = LireMachinePuisUtilisateur(cle, "FullSize", plein);
  // Maximized unless "0" was stored, so a first start with no settings opens maximized.
  p.Agrandie = !lu || Trim(plein) != "0";
}

void SauverFenetrePrincipale(const TPlacementFenetre& p) {
  TRegistre* r = Registre();
  if (!r) return;
  const std::string cle = cleProgramme + CleFenetrePrincipale;
  r->EcrireMachine(cle, "FullSize", p.Agrandie ? "1" : "0");
  // The bounds of a maximized window are not saved, which leaves the last normal position and size
  // in the store.
  if (p.Agrandie) return;
  r->EcrireMachine(cle, "Top", IntToStr(p.Haut));
  r->EcrireMachine(cle, "Left", IntToStr(p.Gauche));
  r->EcrireMachine(cle, "Height", IntToStr(p.Hauteur));
  r->EcrireMachine(cle, "Width", IntToStr(p.Largeur));
}

namespace {

std::string CleFiches(const std::vector<std::string>& chemin) {
  std::string cle = cleProgramme + "Windows";
  for (const std::string& c : chemin) cle += "\\" + c;
  return cle;
}

}  // namespace

void SauverPlacementFiche(const std::string& classe, const std::vector<std::string>& chemin,
                          const std::string& suffixe, const TPlacementFiche& p) {
  TRegistre* r = Registre();
  if (!r) return;
  // Field order is state, top, left, bottom, right: a normal form at left 60, top 40, right 860,
  // bottom 640 gives "0;40;60;640;860". RestaurerPlacementFiche reads the fields by position, so
  // both must change together.
  r->EcrireUtilisateur(CleFiches(chemin), classe + suffixe,
                       Format("%d;%d;%d;%d;%d", {p.Agrandie ? 1 : 0, p.Haut, p.Gauche, p.Bas, p.Droite}));
}

bool RestaurerPlacementFiche(const std::string& classe, const std::vector<std::string>& chemin,
                             const std::string& suffixe, Integer bureauGauche, Integer bureauHaut,
                             Integer bureauDroite, Integer bureauBas, TPlacementFiche& placement) {
  TRegistre* r = Registre();
  if (!r) return false;
  const std::string texte = r->LireUtilisateur(CleFiches(chemin), classe + suffixe);
  if (r->Erreur) return false;
  std::vector<std::string> champs;
  std::size_t debut = 0;
  // Pushes at least one field, even for an empty text, which the count of five below then refuses;
  // a trailing ";" adds a sixth and is refused too.
  for (;;) {
    const std::size_t fin = texte.find(';', debut);
    champs.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  if (champs.size() != 5) return false;
  Integer n[5];
  for (int i = 0; i < 5; ++i)
    if (!Nombre(champs[std::size_t(i)], n[i])) return false;
  // Filled by position, so the members of TPlacementFiche must be declared in the order the text
  // is written.
  TPlacementFiche p{n[0] == 1, n[1], n[2], n[3], n[4]};
  const bool dedans = p.Gauche >= bureauGauche && p.Haut >= bureauHaut && p.Droite <= bureauDroite &&
                      p.Bas <= bureauBas && p.Gauche < p.Droite && p.Haut < p.Bas;
  // A normal form must lie wholly on the desktop and have a real area; on a 1920 by 1080 desktop a
  // right edge of 2000 is refused. A maximized one is accepted whatever its rectangle.
  if (!p.Agrandie && !dedans) return false;
  // Written only here, so a refusal leaves the caller's placement as it was.
  placement = p;
  return true;
}

// --- recent bases ---------------------------------------------------------------------------------------

std::string LireBaseMemorisee(Integer numero) { return SettingToFileName(LireSession(NomSlot(numero))); }

void MemoriserBase(const std::string& nom) {
  TRegistre* r = Registre();
  if (!r) return;
  // Names are compared in lower case and after conversion from the stored form, so a change of
  // case does not make a second entry.
  const std::string cle = nom.empty() ? std::string() : LowerCase(nom);
  // The walk ends at the first slot that is missing, empty or holds the
  // same name; every slot before it moves down one place over it.
  Integer fin = NombreMaxBasesMemorisees;
  // The old texts are all read before any slot is rewritten. With A, B, C stored, remembering C
  // stops at slot 3 and gives C, A, B; remembering D stops at the free slot 4 and gives D, A, B,
  // C. When the list is full and has no match, the last entry drops out.
  std::vector<std::string> lus;
  for (Integer n = 1; n <= NombreMaxBasesMemorisees; ++n) {
    std::string texte;
    const bool lu = LireMachinePuisUtilisateur(cleProgramme + CleSession, NomSlot(n), texte);
    if (!lu || texte.empty() || LowerCase(SettingToFileName(texte)) == cle) {
      fin = n;
      break;
    }
    lus.push_back(texte);
  }
  // The slots moved are rewritten in the current form.
  for (Integer n = fin; n >= 2; --n)
    if (std::size_t(n - 2) < lus.size()) EcrireSession(NomSlot(n), FileNameToSetting(SettingToFileName(lus[std::size_t(n - 2)])));
  EcrireSession(NomSlot(1), FileNameToSetting(nom));
}

std::string NomFichierBaseParDefaut(const std::string& extension, const std::string& sousDossier) {
  const std::string ext = !extension.empty() && extension[0] == '.' ? extension : "." + extension;
  std::string dossier = sousDossier;
  for (char& c : dossier)
    if (c == '\\') c = '/';
  std::string resultat;
  std::string dernier;
  const bool lu = LireMachinePuisUtilisateur(cleProgramme + CleSession, NomSlot(1), dernier);
  dernier = SettingToFileName(dernier);
  if (!lu || Trim(dernier).empty()) {
    // No usable last base: a pattern in the program's own folder. The parts are simply joined, so
    // sousDossier has to bring its own final separator.
    resultat = ExecutableFolder() + dossier + "*" + ext;
  } else if (LowerCase(ExtractFileExt(dernier)) != LowerCase(ext) && !FileExists(dernier)) {
    resultat = ExtractFilePath(dernier) + "*" + ext;
  } else {
    resultat = dernier;
  }
  const std::string dossierResultat = ExtractFilePath(resultat);
  // A folder that has gone would be a useless starting point, so only the bare pattern is left.
  if (!dossierResultat.empty() && !DirectoryExists(dossierResultat)) resultat = "*" + ext;
  return resultat;
}

Integer NombreBasesMemorisees() { return nombreBases; }

void LireNombreBasesMemorisees(Integer maximum) {
  const std::string texte = LireSession(NomNombreBases);
  Integer n = 0;
  // Absent, not a number or negative: the default.
  if (!Nombre(texte, n) || n < 0) n = maximum / 2;
  nombreBases = Borner(n < 0 ? 0 : n);
  EcrireNombreBasesMemorisees();
}

void EcrireNombreBasesMemorisees(Integer nombre) {
  // A negative argument keeps the current count and simply stores it again.
  if (nombre >= 0) nombreBases = Borner(nombre);
  EcrireSession(NomNombreBases, IntToStr(nombreBases));
}

// --- reopen menu ----------------------------------------------------------------------------------------

namespace {

// The first folder of an absolute name ("/media/usb/a.SMP" -> "/media/"):
// when it is not there, the file is on a place that is not mounted now, as
// a drive letter the machine does not have.
bool LieuPresent(const std::string& nom) {
  if (nom.empty() || nom[0] != '/') return false;
  const std::size_t fin = nom.find('/', 1);
  // A file directly under the root, such as "/a.SMP", has no first folder to look for and counts
  // as present.
  if (fin == std::string::npos) return true;
  return DirectoryExists(nom.substr(0, fin + 1));
}

}  // namespace

void ActualiserMenuRouvrir(std::vector<TEntreeMenuRouvrir>& entrees) {
  const Integer nombre = nombreBases;
  entrees.assign(std::size_t(nombre), TEntreeMenuRouvrir{});
  std::vector<std::string> gardes;
  bool nettoyer = false;
  for (Integer n = 1; n <= nombre; ++n) {
    const std::string texte = LireBaseMemorisee(n);
    // A missing file is dropped only when its place is there to prove it missing; a base on an
    // unplugged disk stays in the menu. A single blank is what the rewrite below puts in a cleared
    // slot, so it is not shown.
    const bool montre = !texte.empty() && texte != " " && (!LieuPresent(texte) || FileExists(texte));
    if (montre) {
      gardes.push_back(texte);
    } else if (!texte.empty()) {
      nettoyer = true;
    }
  }
  // Kept entries close the gaps: when slot 2 of three is dropped, slot 3 is shown at position 2,
  // and the rewrite below moves it to the same place in the store.
  for (std::size_t p = 0; p < gardes.size(); ++p) {
    const Integer position = Integer(p) + 1;
    // With ten entries or more, one-digit numbers get a leading blank to line up with the
    // two-digit ones.
    const char* format = nombre >= 10 && position < 10 ? " %d:  %s" : "%d:  %s";
    entrees[p].Visible = true;
    entrees[p].Libelle = Format(format, {position, FileNameToAnsi(gardes[p])});
  }
  if (!nettoyer) return;
  // Entries not shown are dropped for good: the list is rewritten from what
  // is shown, the rest blanked.
  for (Integer n = 1; n <= nombre; ++n)
    EcrireSession(NomSlot(n), std::size_t(n - 1) < gardes.size() ? FileNameToSetting(gardes[std::size_t(n - 1)]) : " ");
}
