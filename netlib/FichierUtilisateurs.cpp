#include "netlib/FichierUtilisateurs.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "framework/TachesParalleles.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SFichierUtilisateursIllisible,
                 "Le fichier des utilisateurs %s est illisible (%s) ; il a été mis de côté sous le nom %s");
Q_RESOURCESTRING(SFichierUtilisateursEcriture, "Impossible d'écrire le fichier des utilisateurs %s");
Q_RESOURCESTRING(SFichierUtilisateursLecture, "Impossible de lire le fichier des utilisateurs %s");
Q_RESOURCESTRING(SFichierUtilisateursRepriseRefusee,
                 "Le fichier %s n'a pas pu être repris (%s) ; les utilisateurs actuels sont conservés tels quels");
Q_RESOURCESTRING(SFichierUtilisateursCopieImpossible, "la copie de sauvegarde du fichier actuel n'a pas pu être faite");

namespace {

int verrou = -1;  // descriptor of "<name>.lock", holding the lock
constexpr int NombreTentatives = 5;
constexpr int PauseTentativeMs = 200;

// --- Reading -------------------------------------------------------------------

// A cursor over the file's bytes; every read is checked against the bytes left.
struct TLecteur {
  const std::vector<Byte>& octets;
  std::size_t pos = 0;
  std::size_t Reste() const { return octets.size() - pos; }
  const Byte* Prendre(std::size_t n) {
    if (Reste() < n) throw std::string("section tronquée");
    const Byte* p = octets.data() + pos;
    pos += n;
    return p;
  }
  Cardinal Cardinal32() { return GetLE<Cardinal>(Prendre(4)); }
};

template <int N>
void LireTexte(TexteCourt<N>& t, const Byte* p) {
  Byte n = p[0];
  t.Set(std::string(reinterpret_cast<const char*>(p + 1), n <= N ? n : N));
}

// Reads a section's header; false when the section is absent: the file is
// empty (a new file holds no section). A file that ends after a section,
// before the next one, was cut short: the program always writes the four.
bool LireEntete(TLecteur& l, Cardinal& version, Cardinal& nombre, Cardinal& compteur, const char* nom) {
  if (l.Reste() == 0) {
    if (l.pos == 0) return false;
    throw std::string("fichier coupé avant la section ") + nom;
  }
  version = l.Cardinal32();
  nombre = l.Cardinal32();
  compteur = l.Cardinal32();
  return true;
}

void VerifierPlace(const TLecteur& l, Cardinal nombre, Cardinal taille, const char* section) {
  // The records and the end marker must be there before anything is made.
  if (std::uint64_t(nombre) * taille + 4 > l.Reste())
    throw std::string("nombre de fiches de la section ") + section + " au-delà du fichier";
}

void LireSectionProfilsServeurs(TLecteur& l) {
  Cardinal version, nombre, compteur;
  if (!LireEntete(l, version, nombre, compteur, "des bases")) return;
  Cardinal taille = version == 1 ? 372 : version == 2 ? 420 : version == 3 ? 448 : version == 4 ? 456 : 0;
  if (taille == 0) throw std::string("version inconnue de la section des bases : ") + IntToStr(version);
  VerifierPlace(l, nombre, taille, "des bases");
  DernierNumeroProfilServeur = compteur;
  for (Cardinal i = 0; i < nombre; ++i) {
    const Byte* p = l.Prendre(taille);
    TypeProfilServeur f;
    InitialiserProfilServeur(f);
    f.Numero = GetLE<Cardinal>(p);
    LireTexte(f.Nom, p + 4);
    if (version <= 2) {
      f.Identification.Set(IntToStr(unsigned(GetLE<Word>(p + 38))));
      LireTexte(f.Chemin, p + 40);
      LireTexte(f.Texte2, p + 296);
      for (int k = 0; k < 4; ++k) f.Valeurs[k] = GetLE<Integer>(p + 328 + 4 * k);
      Cardinal d = version == 1 ? 368 : 418;
      f.Drapeaux[0] = p[d];
      f.Drapeaux[1] = p[d + 1];
    } else {
      LireTexte(f.Identification, p + 37);
      LireTexte(f.Chemin, p + 68);
      LireTexte(f.Texte2, p + 324);
      for (int k = 0; k < 4; ++k) f.Valeurs[k] = GetLE<Integer>(p + 356 + 4 * k);
      if (version == 3) {
        f.Drapeaux[0] = p[446];
        f.Drapeaux[1] = p[447];
      } else {
        for (int k = 0; k < 10; ++k) {
          f.Reserve1[k] = GetLE<Integer>(p + 372 + 4 * k);
          f.Reserve2[k] = GetLE<Integer>(p + 412 + 4 * k);
        }
        f.Drapeaux[0] = p[454];
        f.Drapeaux[1] = p[455];
      }
    }
    AjouterProfilServeurLu(f);
  }
  l.Cardinal32();  // end marker
}

void LireSectionUtilisateurs(TLecteur& l) {
  Cardinal version, nombre, compteur;
  if (!LireEntete(l, version, nombre, compteur, "des utilisateurs")) return;
  Cardinal taille = version == 1 ? 80 : (version == 2 || version == 7) ? 112 : 0;
  if (taille == 0) throw std::string("version inconnue de la section des utilisateurs : ") + IntToStr(version);
  VerifierPlace(l, nombre, taille, "des utilisateurs");
  DernierNumeroUtilisateur = compteur;
  for (Cardinal i = 0; i < nombre; ++i) {
    const Byte* p = l.Prendre(taille);
    TypeUtilisateur f;
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    f.Numero = GetLE<Cardinal>(p);
    LireTexte(f.Nom, p + 4);
    LireTexte(f.Code, p + 37);
    f.NomConnexion.Set(f.Code.Texte());
    const Byte* code = p + (version == 1 ? 41 : 72);
    Cardinal o = version == 1 ? 57 : 88;
    f.MotDePasseModifiable = p[o];
    LireTexte(f.TexteConserve, p + o + 1);
    f.AdministrateurPotentiel = p[version == 1 ? 79 : 110];
    f.Actif = 1;
    if (f.Numero == 0 || f.Code.Longueur == 0) continue;
    if (CompareText(f.Code.Texte(), CodeSuperviseur) == 0) {
      f.Nom.Set(TraduireCle("UtilisateurSupConstSuperviseur"));
      f.AdministrateurPotentiel = 1;
    }
    std::array<char, TCustomCodage::TailleCode> octets;
    std::memcpy(octets.data(), code, octets.size());
    f.MotDePasse = new TMotDePasse();
    f.MotDePasse->SetCodeOctets(octets);
    if (!AjouterUtilisateurLu(f)) delete f.MotDePasse;
  }
  l.Cardinal32();
}

void LireSectionGroupes(TLecteur& l, const TypeMiseAJourDroits& routine) {
  Cardinal version, nombre, compteur;
  if (!LireEntete(l, version, nombre, compteur, "des profils")) return;
  // Any version outside 1 to 6 is read as the current one.
  bool ancienne = version >= 1 && version <= 6;
  Cardinal taille = ancienne ? 72 : 76;
  VerifierPlace(l, nombre, taille, "des profils");
  DernierNumeroGroupe = compteur;
  for (Cardinal i = 0; i < nombre; ++i) {
    const Byte* p = l.Prendre(taille);
    TypeGroupeUtilisateurs f;
    InitialiserGroupe(f);
    f.Numero = GetLE<Cardinal>(p);
    LireTexte(f.Nom, p + 4);
    f.Genre = p[37];
    std::memcpy(f.Droits.Octets.data(), p + 38, 32);
    if (ancienne) {
      f.DeconnexionAutomatique = 0;
      f.DelaiInactivite = 900;
      if (version <= 2) f.Genre = f.Genre <= 1 ? 0 : f.Genre == 2 ? 1 : 3;
    } else {
      f.DeconnexionAutomatique = p[70];
      f.DelaiInactivite = GetLE<Integer>(p + 72);
    }
    if (f.Numero == 0 || f.Nom.Longueur == 0) continue;
    if (version != VersionSectionGroupes && routine) routine(version, f.Droits);
    AjouterGroupeLu(f);
  }
  l.Cardinal32();
}

void LireSectionAffectations(TLecteur& l) {
  if (XiNombreFiches(Utilisateurs) == 0 || XiNombreFiches(GroupesUtilisateurs) == 0) return;
  Cardinal version, nombre, compteur;
  if (!LireEntete(l, version, nombre, compteur, "des affectations")) return;
  if (version != 1) throw std::string("version inconnue de la section des affectations : ") + IntToStr(version);
  VerifierPlace(l, nombre, TailleFicheAffectation, "des affectations");
  DernierNumeroAffectation = compteur;
  for (Cardinal i = 0; i < nombre; ++i) {
    const Byte* p = l.Prendre(TailleFicheAffectation);
    TypeAffectationUtilisateur f{};
    f.Numero = GetLE<Cardinal>(p);
    f.NumeroBase = GetLE<Cardinal>(p + 4);
    f.NumeroGroupe = GetLE<Cardinal>(p + 8);
    f.NumeroUtilisateur = GetLE<Cardinal>(p + 12);
    f.Actif = 1;
    AjouterAffectationLue(f);
  }
  l.Cardinal32();
}

// --- Writing -------------------------------------------------------------------

template <int N>
void EcrireTexte(Byte* p, const TexteCourt<N>& t) {
  std::string s = t.Texte();
  p[0] = Byte(s.size());
  std::memcpy(p + 1, s.data(), s.size());
}

void EcrireEntete(std::vector<Byte>& out, Cardinal version, Cardinal nombre, Cardinal compteur) {
  AppendLE<Cardinal>(out, version);
  AppendLE<Cardinal>(out, nombre);
  AppendLE<Cardinal>(out, compteur);
}

// Calls `ecrire` for every record of the table in record-number order.
template <class T, class F>
void PourChaqueFiche(T* table, F ecrire) {
  TGardePositionXi garde(table);
  for (bool ok = XiPremier(table, 0); ok; ok = XiSuivant(table, 0)) ecrire(*table);
}

void EcrireProfilsServeurs(std::vector<Byte>& out) {
  EcrireEntete(out, VersionSectionProfilsServeurs, XiNombreFiches(ProfilsServeurs), DernierNumeroProfilServeur);
  PourChaqueFiche(ProfilsServeurs, [&](const TypeProfilServeur& f) {
    Byte r[TailleFicheProfilServeur] = {};
    PutLE32(r, f.Numero);
    EcrireTexte(r + 4, f.Nom);
    EcrireTexte(r + 37, f.Identification);
    EcrireTexte(r + 68, f.Chemin);
    EcrireTexte(r + 324, f.Texte2);
    for (int k = 0; k < 4; ++k) PutLE<Integer>(r + 356 + 4 * k, f.Valeurs[k]);
    for (int k = 0; k < 10; ++k) {
      PutLE<Integer>(r + 372 + 4 * k, f.Reserve1[k]);
      PutLE<Integer>(r + 412 + 4 * k, f.Reserve2[k]);
    }
    r[454] = f.Drapeaux[0];
    r[455] = f.Drapeaux[1];
    out.insert(out.end(), r, r + sizeof r);
  });
  AppendLE<Cardinal>(out, FinSection555);
}

void EcrireUtilisateurs(std::vector<Byte>& out) {
  EcrireEntete(out, VersionSectionUtilisateurs, XiNombreFiches(Utilisateurs), DernierNumeroUtilisateur);
  PourChaqueFiche(Utilisateurs, [&](const TypeUtilisateur& f) {
    Byte r[TailleFicheUtilisateur] = {};
    PutLE32(r, f.Numero);
    EcrireTexte(r + 4, f.Nom);
    EcrireTexte(r + 37, f.Code);
    EcrireTexte(r + 41, f.NomConnexion);
    if (f.MotDePasse && f.MotDePasse->Code().size() == std::size_t(TCustomCodage::TailleCode))
      std::memcpy(r + 72, f.MotDePasse->Code().data(), TCustomCodage::TailleCode);
    r[88] = f.MotDePasseModifiable;
    EcrireTexte(r + 89, f.TexteConserve);
    r[110] = f.AdministrateurPotentiel;
    out.insert(out.end(), r, r + sizeof r);
  });
  AppendLE<Cardinal>(out, FinSection666);
}

void EcrireGroupes(std::vector<Byte>& out) {
  EcrireEntete(out, VersionSectionGroupes, XiNombreFiches(GroupesUtilisateurs), DernierNumeroGroupe);
  PourChaqueFiche(GroupesUtilisateurs, [&](const TypeGroupeUtilisateurs& f) {
    Byte r[TailleFicheGroupe] = {};
    PutLE32(r, f.Numero);
    EcrireTexte(r + 4, f.Nom);
    r[37] = f.Genre;
    std::memcpy(r + 38, f.Droits.Octets.data(), 32);
    r[70] = f.DeconnexionAutomatique;
    PutLE<Integer>(r + 72, f.DelaiInactivite);
    out.insert(out.end(), r, r + sizeof r);
  });
  AppendLE<Cardinal>(out, FinSection666);
}

void EcrireAffectations(std::vector<Byte>& out) {
  EcrireEntete(out, VersionSectionAffectations, XiNombreFiches(AffectationsUtilisateurs), DernierNumeroAffectation);
  PourChaqueFiche(AffectationsUtilisateurs, [&](const TypeAffectationUtilisateur& f) {
    AppendLE<Cardinal>(out, f.Numero);
    AppendLE<Cardinal>(out, f.NumeroBase);
    AppendLE<Cardinal>(out, f.NumeroGroupe);
    AppendLE<Cardinal>(out, f.NumeroUtilisateur);
  });
  AppendLE<Cardinal>(out, FinSection555);
}

// --- Files -----------------------------------------------------------------------

// The whole file, or false when it cannot be read (a missing file reads as
// empty and answers true).
bool LireOctets(const std::string& nom, std::vector<Byte>& octets, bool& existe) {
  octets.clear();
  int fd = open(nom.c_str(), O_RDONLY | O_CLOEXEC);
  existe = fd >= 0;
  if (fd < 0) return errno == ENOENT;
  Byte tampon[65536];
  ssize_t n;
  while ((n = read(fd, tampon, sizeof tampon)) > 0) octets.insert(octets.end(), tampon, tampon + n);
  int err = n < 0 ? errno : 0;
  close(fd);
  return err == 0;
}

// Writes the bytes to the file, readable by its user only, never half.
bool EcrireAtomiquement(const std::string& nom, const std::vector<Byte>& octets) {
  return WriteFileAtomically(nom, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()),
                             0600, true) == 0;
}

// Renames an unreadable file aside, to a name not taken; answers the new
// name ("" when the rename failed).
std::string MettreDeCote(const std::string& nom) {
  std::string cible = nom + ".illisible";
  for (int i = 2; FileExists(cible) && i < 1000; ++i) cible = nom + ".illisible" + IntToStr(i);
  if (FileExists(cible) || rename(nom.c_str(), cible.c_str()) != 0) return "";
  return cible;
}

// Copies the file, as it is, to "<name>.avant-reprise" (numbered when
// taken), readable by its user only. Answers the copy's name, "-" when there
// is no file to copy, "" when the copy failed.
std::string CopierDeCote(const std::string& nom) {
  std::vector<Byte> octets;
  bool existe = false;
  if (!LireOctets(nom, octets, existe)) return "";
  if (!existe) return "-";
  std::string cible = nom + ".avant-reprise";
  for (int i = 2; FileExists(cible) && i < 1000; ++i) cible = nom + ".avant-reprise" + IntToStr(i);
  if (FileExists(cible) || !EcrireAtomiquement(cible, octets)) return "";
  return cible;
}

// Empties the four tables without saving (the supervisor kept on request).
void ViderBaseUtilisateurs(bool garderSuperviseur) {
  bool chargement = ChargementUtilisateursEnCours;
  ChargementUtilisateursEnCours = true;
  SupprimerTousUtilisateurs(garderSuperviseur);
  SupprimerTousGroupes();
  SupprimerTousProfilsServeurs();
  SupprimerToutesAffectations();
  ChargementUtilisateursEnCours = chargement;
}

}  // namespace

std::string NomFichierUtilisateursParDefaut() { return UserDataFolder() + "Vardelo2008.Profils"; }

bool OuvrirFichierUtilisateurs(bool creer) {
  if (verrou >= 0) return true;
  if (NomFichierUtilisateurs.empty()) return false;
  for (int essai = 0; essai < NombreTentatives; ++essai) {
    if (essai > 0) std::this_thread::sleep_for(std::chrono::milliseconds(PauseTentativeMs));
    int fd = open((NomFichierUtilisateurs + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      continue;
    }
    verrou = fd;
    if (creer && !FileExists(NomFichierUtilisateurs)) {
      int f = open(NomFichierUtilisateurs.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (f >= 0) close(f);
    }
    return true;
  }
  return false;
}

void FermerFichierUtilisateurs() {
  if (verrou < 0) return;
  close(verrou);  // releases the lock
  verrou = -1;
}

bool FichierUtilisateursOuvert() { return verrou >= 0; }

std::vector<Byte> ImageFichierUtilisateurs() {
  CreerTablesUtilisateurs();
  std::vector<Byte> out;
  EcrireProfilsServeurs(out);
  EcrireUtilisateurs(out);
  EcrireGroupes(out);
  EcrireAffectations(out);
  return out;
}

bool EnregistrerFichierUtilisateurs() {
  if (!OuvrirFichierUtilisateurs(true)) return false;
  return EcrireAtomiquement(NomFichierUtilisateurs, ImageFichierUtilisateurs());
}

std::string ChargerBaseUtilisateurs(const std::vector<Byte>* octets, const TypeMiseAJourDroits& routine) {
  CreerTablesUtilisateurs();
  ChargementUtilisateursEnCours = true;
  std::string erreur;
  static const std::vector<Byte> vide;
  TLecteur l{octets ? *octets : vide};
  try {
    LireSectionProfilsServeurs(l);
    LireSectionUtilisateurs(l);
    LireSectionGroupes(l, routine);
    LireSectionAffectations(l);
  } catch (const std::string& e) {
    erreur = e;
  }
  try {
    CompleterProfilsServeursHook(XiNombreFiches(ProfilsServeurs) == 0);
    CompleterUtilisateursPredefinis(XiNombreFiches(Utilisateurs) == 0);
    CompleterGroupesPredefinis(XiNombreFiches(GroupesUtilisateurs) == 0);
    CompleterAffectationsHook(XiNombreFiches(AffectationsUtilisateurs) == 0);
  } catch (...) {
    ChargementUtilisateursEnCours = false;
    throw;
  }
  ChargementUtilisateursEnCours = false;
  return erreur;
}

TErreur* ChargerFichierUtilisateurs(const TypeMiseAJourDroits& routine) {
  if (!OuvrirFichierUtilisateurs(true))
    return new TErreur(Format(LoadResString(SFichierUtilisateursLecture), {NomFichierUtilisateurs}));
  std::vector<Byte> octets;
  bool existe = false;
  if (!LireOctets(NomFichierUtilisateurs, octets, existe))
    return new TErreur(Format(LoadResString(SFichierUtilisateursLecture), {NomFichierUtilisateurs}));
  std::string faute = ChargerBaseUtilisateurs(&octets, routine);
  TErreur* erreur = nullptr;
  if (!faute.empty()) {
    // The damaged file is kept as it is, under another name, for whoever
    // can repair it; the base goes on with what could be read.
    std::string aCote = MettreDeCote(NomFichierUtilisateurs);
    if (aCote.empty())
      return new TErreur(Format(LoadResString(SFichierUtilisateursIllisible), {NomFichierUtilisateurs, faute, "?"}));
    erreur = new TErreur(Format(LoadResString(SFichierUtilisateursIllisible), {NomFichierUtilisateurs, faute, aCote}));
  }
  if (!EnregistrerFichierUtilisateurs()) {
    auto* e = new TErreur(Format(LoadResString(SFichierUtilisateursEcriture), {NomFichierUtilisateurs}));
    if (erreur) {
      TErreur::RattacherA(e, erreur, MessageDe(erreur));
      return erreur;
    }
    return e;
  }
  return erreur;
}

TErreur* RecupererFichierUtilisateurs(const std::string& nomFichier, const TypeMiseAJourDroits& routine) {
  std::vector<Byte> octets;
  bool existe = false;
  if (!LireOctets(nomFichier, octets, existe) || !existe)
    return new TErreur(Format(LoadResString(SFichierUtilisateursLecture), {nomFichier}));
  // What the base holds now, to put back whole when the other file fails.
  const std::vector<Byte> gardee = ImageFichierUtilisateurs();
  const Cardinal compteurs[4] = {DernierNumeroProfilServeur, DernierNumeroUtilisateur, DernierNumeroGroupe,
                                 DernierNumeroAffectation};
  // The completion that follows a reading may use up numbers: the counters
  // are put back too, so that the base is the one it was.
  auto remettre = [&] {
    ViderBaseUtilisateurs(false);
    ChargerBaseUtilisateurs(&gardee, nullptr);
    DernierNumeroProfilServeur = compteurs[0];
    DernierNumeroUtilisateur = compteurs[1];
    DernierNumeroGroupe = compteurs[2];
    DernierNumeroAffectation = compteurs[3];
  };
  ViderBaseUtilisateurs(true);
  std::string faute = ChargerBaseUtilisateurs(&octets, routine);
  std::string copie;
  if (faute.empty()) {
    copie = CopierDeCote(NomFichierUtilisateurs);
    if (copie.empty()) faute = LoadResString(SFichierUtilisateursCopieImpossible);
  }
  if (!faute.empty()) {
    remettre();
    return new TErreur(Format(LoadResString(SFichierUtilisateursRepriseRefusee), {nomFichier, faute}));
  }
  if (!EnregistrerFichierUtilisateurs()) {
    // The file on disk was never touched (it is replaced whole or not at
    // all): the base goes back to what it holds.
    remettre();
    return new TErreur(Format(LoadResString(SFichierUtilisateursEcriture), {NomFichierUtilisateurs}));
  }
  return nullptr;
}

// --- Completion ---------------------------------------------------------------------

void CompleterUtilisateursPredefinis(bool utilisateursVides) {
  struct Compte {
    const char* code;
    const char* cle;
  };
  std::vector<Compte> aFaire;
  for (Compte c : {Compte{CodeSuperviseur, Q_CLE_TRADUCTION("UtilisateurSupConstSuperviseur")},
                   Compte{CodeInvite, Q_CLE_TRADUCTION("UtilisateurIn")}})
    if (!ChercherUtilisateurParCode(c.code)) aFaire.push_back(c);
  // The built-in password is a setting, the empty password by default. The
  // missing accounts' codes are made side by side: each hash is slow on
  // purpose and needs nothing of the others. A code that could not be made
  // is made again below, where its error is raised.
  std::vector<std::string> codes(aFaire.size());
  TTachesParalleles taches(codes.size(), TTachesParalleles::Aides(codes.size()), [&](std::size_t i) {
    try {
      codes[i] = TMotDePasse::Coder(MotDePasseComptesPredefinis, "");
    } catch (...) {
      codes[i].clear();  // no exception leaves a worker
    }
  });
  taches.Finir();
  for (std::size_t i = 0; i < aFaire.size(); ++i) {
    const Compte c = aFaire[i];
    if (!CreerUtilisateur(c.code, codes[i])) continue;
    TypeUtilisateur f = *Utilisateurs;
    f.Nom.Set(TraduireCle(c.cle));
    f.AdministrateurPotentiel = 1;
    if (codes[i].empty() && !MotDePasseComptesPredefinis.empty() && Utilisateurs->MotDePasse)
      Utilisateurs->MotDePasse->SetTexte(MotDePasseComptesPredefinis);
    f.MotDePasse = Utilisateurs->MotDePasse;
    ModifierUtilisateur(f);
  }
  CompleterUtilisateursHook(utilisateursVides);
}

void CompleterGroupesPredefinis(bool groupesVides) {
  bool trouve = ChercherGroupeAdministration() || CreerGroupe(NomGroupeAdministration);
  if (trouve) {
    TypeGroupeUtilisateurs f = *GroupesUtilisateurs;
    f.Genre = GenreGroupeAdministration;
    ModifierGroupe(f);
  }
  CompleterGroupesHook(groupesVides);
}

// The single-seat edition's completion hooks.
THook<void(bool)> CompleterProfilsServeursHook{[](bool) {
  TypeProfilServeur f;
  InitialiserProfilServeur(f);
  f.Nom.Set(NomProfilServeurMonoposte);
  CreerProfilServeur(f);
}};
THook<void(bool)> CompleterUtilisateursHook;
THook<void(bool)> CompleterGroupesHook{[](bool vides) {
  if (!vides) return;
  for (auto [nom, genre] : {std::pair<const std::string*, Byte>{&NomGroupeModification, GenreGroupeModification},
                            std::pair<const std::string*, Byte>{&NomGroupeConsultation, GenreGroupeConsultation}}) {
    if (!CreerGroupe(*nom)) continue;
    TypeGroupeUtilisateurs f = *GroupesUtilisateurs;
    f.Genre = genre;
    ModifierGroupe(f);
  }
}};
THook<void(bool)> CompleterAffectationsHook;
