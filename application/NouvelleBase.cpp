#include "application/NouvelleBase.h"

#include <memory>
#include <vector>

#include "application/ApresLecture.h"
#include "application/CopiePrecedente.h"
#include "application/Fichier.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupFichiers_p.h"
#include "application/SupNetBase.h"
#include "data/courses/ConversionPlaces.h"
#include "data/courses/ServicesCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/Sites.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Erreur.h"
#include "framework/Fichier.h"
#include "framework/FichiersBase.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"

using namespace fichiers_p;

TServicesNouvelleBase ServicesNouvelleBase;

Q_RESOURCESTRING(SGrilleJoursInvalides, "Choisissez au moins un jour ouvré.");
Q_RESOURCESTRING(SGrilleHeuresInvalides, "Une journée compte de 2 à 24 heures (%d demandées).");
Q_RESOURCESTRING(SGrillePasInvalide, "Le pas de la grille doit être de 10, 15, 30 ou 60 minutes.");
Q_RESOURCESTRING(SFusionEchouee,
                 "La fusion avec la base %s a échoué : la base ouverte est restée telle qu'elle était avant la fusion.");
Q_RESOURCESTRING(SFusionRestaurationEchouee,
                 "La fusion avec la base %s a échoué et la base ouverte n'a pas pu être rétablie en mémoire : "
                 "fermez-la sans l'enregistrer (ses fichiers n'ont pas été modifiés).");
Q_RESOURCESTRING(SConversionMemeNom, "La base convertie doit être enregistrée sous un autre nom que la base d'origine.");

namespace {

// The grid of a conversion: the one of the base's files, the one chosen.
bool conversionEnCours = false;
TGrilleSemaine grilleFichier, grilleChoisie;

TGrilleSemaine Grille(const TChoixGrilleHoraire& choix) {
  return {choix.PlacesParHeure, choix.HeuresParJour * choix.PlacesParHeure, choix.JoursOuvres};
}

// The hour labels of a grid starting at 8 o'clock: "08h00" at each place,
// shown on screen and in print at each whole hour.
void LibellesGrille(Integer heures, Integer parHeure) {
  TBlocPreferencesBase& b = BlocPreferencesBase;
  b.LibellesDebut.clear();
  b.LibellesFin.clear();
  const Integer pas = 60 / parHeure;
  for (Integer p = 0; p < heures * parHeure; ++p) {
    const Integer debut = 8 * 60 + p * pas, fin = debut + pas;
    auto texte = [](Integer minutes) {
      auto deux = [](Integer n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
      return deux((minutes / 60) % 24) + "h" + deux(minutes % 60);
    };
    const bool heureEntiere = p % parHeure == 0;
    b.LibellesDebut.push_back({texte(debut), heureEntiere, heureEntiere});
    b.LibellesFin.push_back({texte(fin), p == heures * parHeure - 1, p == heures * parHeure - 1});
  }
}

void AppliquerDimensions(const TChoixGrilleHoraire& choix) {
  (void)ParametresBase()->ModifierJoursOuvres(choix.JoursOuvres);
  BlocPreferencesBase.HeuresParJour = choix.HeuresParJour;
  BlocPreferencesBase.PlacesParJour = choix.HeuresParJour * choix.PlacesParHeure;
  LibellesGrille(choix.HeuresParJour, choix.PlacesParHeure);
}

TChoixGrilleHoraire choixRetenu;

std::string AncienDe(const std::string& nom) {
  std::string ancien = nom;
  TFile::NomAncien(ancien);
  return ancien;
}

}  // namespace

std::string ErreurChoixGrilleHoraire(const TChoixGrilleHoraire& c) {
  if ((c.JoursOuvres & 0xFE) == 0) return LoadResString(SGrilleJoursInvalides);
  if (c.HeuresParJour < 2 || c.HeuresParJour > 24) return Format(LoadResString(SGrilleHeuresInvalides), {c.HeuresParJour});
  if (c.PlacesParHeure != 1 && c.PlacesParHeure != 2 && c.PlacesParHeure != 4 && c.PlacesParHeure != 6)
    return LoadResString(SGrillePasInvalide);
  return {};
}

TChoixGrilleHoraire ChoixGrilleCourante() {
  TChoixGrilleHoraire c;
  c.JoursOuvres = Byte(ParametresBase()->JoursOuvres().Jours() & 0xFE);
  if (c.JoursOuvres == 0) c.JoursOuvres = 126;
  const Integer pph = BlocPreferencesBase.PlacesParHeure();
  if (pph == 1 || pph == 2 || pph == 4 || pph == 6) c.PlacesParHeure = pph;
  if (BlocPreferencesBase.HeuresParJour >= 2 && BlocPreferencesBase.HeuresParJour <= 24)
    c.HeuresParJour = BlocPreferencesBase.HeuresParJour;
  return c;
}

bool AppliquerGrilleHoraire(const TChoixGrilleHoraire& choix, bool conversion) {
  if (const std::string erreur = ErreurChoixGrilleHoraire(choix); !erreur.empty()) {
    AfficherMessage(GenreErreur, erreur, "", MB_Ok);
    return false;
  }
  if (!FermerBaseAvecQuestion(false)) return false;
  // Only now, the open base closed: a dialog cancelled leaves its
  // parameters as they were.
  if (!conversion) NouveauxParametresBase();
  InitialiserParametresApport();
  AppliquerDimensions(choix);
  SitesInstance()->InitialiserParametres();
  if (!conversion) (void)ParametresBase()->ModifierActivationCFA(choix.ActiverCFA);
  ParametresEtablissement.PlaceDemiJournee = PlaceDemiJourneeParDefaut();
  choixRetenu = choix;
  grilleChoisie = Grille(choix);
  return true;
}

bool ParametrerGrilleHoraire(bool conversion) {
  // A new base starts from the default grid (its parameters are made new
  // when the dialog is validated), a conversion from the current one.
  TChoixGrilleHoraire choix = conversion ? ChoixGrilleCourante() : TChoixGrilleHoraire{};
  choix.ActiverCFA = false;
  return ServicesNouvelleBase.DialogueGrilleHoraire(
      choix, conversion, [conversion](const TChoixGrilleHoraire& c) { return AppliquerGrilleHoraire(c, conversion); });
}

// --- a new base ------------------------------------------------------------------------------------

bool NouvelleBase() {
  const std::string choix = ServicesFichiersBase.ChoisirFichier
                                ? ServicesFichiersBase.ChoisirFichier(Q_CLE_TRADUCTION("SupFichiEnregistrerNouveauSous"), "",
                                                                      ServicesNouvelleBase.DossierExemples())
                                : std::string();
  if (choix.empty()) {
    ActualiserMenus();
    return false;
  }
  return NouvelleBaseNommee(choix);
}

bool NouvelleBaseNommee(const std::string& nomDemande) {
  TNetBase* base = BaseOuverte();
  if (!base || !base->Controle()) return false;
  std::string cible = nomDemande;
  if (ExtractFileExt(cible).empty()) cible += ".SMP";
  cible = NomDeBase(cible);
  base->ExclureOption(OB_Conversion);
  if (FichierOWK().Charge() && !FermerBaseAvecQuestion(false)) return false;
  const bool remplacee = FileExists(cible);
  if (remplacee) {
    if (AfficherMessage(GenreQuestion, TraduireCle("SupFichiFichierExisteDeja"), "", MB_Oui | MB_Non) != ID_Oui)
      return false;
    if (ControleTenuAilleurs(cible, base->ClasseFormatter())) {
      AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossibleBaseDejaUtilisee"), "", MB_Ok);
      return false;
    }
    // The base there is kept as its previous copy.
    if (std::unique_ptr<TErreur> erreur =
            Garder(PrendreCopiePrecedente(cible, TPriseCopiePrecedente::Deplacement, nullptr))) {
      MontrerErreur(erreur.get(), ExtractFileName(cible));
      return false;
    }
  }
  const bool existait = remplacee;
  base->ChangerVersion(VersionProduit());
  if (!OuvrirBaseNouvelleOuConvertie(cible, false)) {
    // Nothing of the new base stays (its lock made an empty control file),
    // and the base that was there gets its files back.
    (void)SupprimerFichiersDeLaBase(cible);
    if (existait)
      if (std::unique_ptr<TErreur> erreur = Garder(CopierOuRenommerFichiers(AncienDe(cible), cible, true)))
        MontrerErreur(erreur.get(), ExtractFileName(cible));
    return false;
  }
  // The new base's lists show the catalogue's default columns.
  ServicesAffichage.ReinitialiserColonnes(0);
  ServicesNouvelleBase.InitialiserNouvelleBase();
  if (ServicesFichiersBase.AjouterBaseRecente) ServicesFichiersBase.AjouterBaseRecente(cible);
  ActualiserMenus();
  return true;
}

bool OuvrirBaseNouvelleOuConvertie(const std::string& nom, bool conversion) {
  TNetBase* base = BaseOuverte();
  if (!base || !base->Controle()) return false;
  // The conversion state ends with the opening, unless the conversion
  // command set it for its whole course (it clears it itself).
  struct TFinConversion {
    TNetBase* base;
    bool avant;
    ~TFinConversion() {
      if (!avant) base->ExclureOption(OB_Conversion);
      conversionEnCours = false;
    }
  } fin{base, conversion && base->Option(OB_Conversion)};
  if (conversion) base->InclureOption(OB_Conversion);
  if (std::unique_ptr<TErreur> erreur = Garder(base->SetNomFichier(nom))) {
    MontrerErreur(erreur.get(), ExtractFileName(nom));
    return false;
  }
  BaseAReparer = false;
  // A new base reads no parameters (its control file is made empty); a
  // converted one reads those of its own file, its grid among them.
  base->Controle()->SetEcritureDirecte(conversion);
  Verrouiller(base);
  if (!base->Controle()->EstOuverte()) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiPbOuvertureBaseDejaUtilisee"), "", MB_Ok);
    return false;
  }
  bool ouverte = false;
  if (conversion) {
    if (!LectureInterrompue) {
      // The file's grid as read, then the grid chosen for the conversion:
      // the places read are converted from the one to the other.
      grilleFichier = {BlocPreferencesBase.PlacesParHeure(), BlocPreferencesBase.PlacesParJour,
                       Byte(ParametresBase()->JoursOuvres().Jours())};
      AppliquerDimensions(choixRetenu);
      conversionEnCours = true;
      ConnexionEnCours = true;
      CreerTablesDeLaBase(base);
      base->Controle()->SetEcritureDirecte(false);
      Patienter(TraduireCle("netconneLec") + " " + ChangeFileExt(ExtractFileName(nom), ""),
                [&] { ouverte = LireBaseDepuisFichiers(base); });
      if (ouverte) LireReglagesUtilisateur(base);
      conversionEnCours = false;
      if (ouverte) {
        Patienter(TraduireCle("SupFichiLectureDe"), [] { TraitementsApresLecture(true); });
        MarquerCharge(base);
      }
    } else {
      (void)ConnecterBase(nullptr, "", base);
    }
  } else {
    ConnexionEnCours = true;
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    MarquerCharge(base);
    FichierCFG().SetCharge(false);
    InitialiserParametresEspacement();
    std::unique_ptr<TErreur> erreur = Garder(EcrireBaseComplete(base));
    ouverte = Reussi(erreur.get());
    if (!ouverte) {
      MontrerErreur(erreur.get(), ExtractFileName(nom));
      FichierOWK().SetCharge(false);
    }
  }
  if (!ouverte) {
    Deconnecter(base);
    ActualiserMenus();
    return false;
  }
  ConnexionEnCours = false;
  base->Session()->MarquerModifiee();
  if (!conversion) ParametresEtablissement.PlaceDemiJournee = PlaceDemiJourneeParDefaut();
  return true;
}

// --- conversion ---------------------------------------------------------------------------------

bool ConvertirBase() {
  const std::string source =
      ServicesNouvelleBase.ChoisirBaseAOuvrir(Q_CLE_TRADUCTION("SupFichiConvertirBase"), ServicesNouvelleBase.DossierExemples());
  if (source.empty()) return false;
  if (!FermerBaseAvecQuestion(false)) return false;
  // The base is in conversion from the grid dialog to the copy saved under
  // its new name, and no longer once the command ends, whatever happened.
  TNetBase* base = BaseOuverte();
  if (!base) return false;
  struct TEtatConversion {
    TNetBase* base;
    explicit TEtatConversion(TNetBase* b) : base(b) { base->InclureOption(OB_Conversion); }
    ~TEtatConversion() { base->ExclureOption(OB_Conversion); }
  } etat{base};
  if (!ParametrerGrilleHoraire(true)) return false;
  if (!OuvrirBaseNouvelleOuConvertie(NomDeBase(source), true)) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossibleBaseDejaUtilisee"), "", MB_Ok);
    return false;
  }
  // The converted base goes under another name: the original stays.
  if (EnregistrerBaseSous()) return true;
  FermerBase(false);
  return false;
}

bool ConvertirBaseNommee(const std::string& sourceDemandee, const std::string& cibleDemandee) {
  const std::string source = NomDeBase(sourceDemandee);
  const std::string cible = NomDeBase(cibleDemandee);
  if (CompareText(source, cible) == 0) {
    AfficherMessage(GenreErreur, LoadResString(SConversionMemeNom), "", MB_Ok);
    return false;
  }
  if (!FileExists(source)) {
    AfficherMessage(GenreErreur, TraduireCle("SupConstLa_base2") + " " + source + " " + TraduireCle("SupFichiNExistePas"), "",
                    MB_Ok);
    return false;
  }
  if (!FermerBaseAvecQuestion(false)) return false;
  if (!OuvrirBaseNouvelleOuConvertie(source, true)) return false;
  if (EnregistrerBaseSousNom(cible)) return true;
  // Not saved: the converted base is not left open under the source's name,
  // where a later save would overwrite the original.
  FermerBase(false);
  return false;
}

// --- merging ------------------------------------------------------------------------------------

bool FusionnerAvecBase(const std::string& nomDemande) {
  TNetBase* base = BaseOuverte();
  if (!base || !base->Controle() || !FichierOWK().Charge()) return false;
  const std::string autre = NomDeBase(nomDemande);
  if (!FileExists(autre)) {
    AfficherMessage(GenreErreur, TraduireCle("SupConstLa_base2") + " " + autre + " " + TraduireCle("SupFichiNExistePas"), "",
                    MB_Ok);
    return false;
  }
  const std::string nom = base->NomFichier();
  if (CompareText(autre, nom) == 0) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossible"), "", MB_Ok);
    return false;
  }
  // The open base as it is, in memory: a merge that fails half way is
  // undone by reading it back.
  // By file name: the tables made again are new file objects.
  std::vector<std::pair<std::string, std::vector<Byte>>> copie;
  {
    std::unique_ptr<TErreur> erreur = Garder(base->Ecrire([&](TNetFichier* fichier, TMemoryStream& flux) {
      const Byte* debut = flux.Memory();
      copie.emplace_back(fichier->NomFichier(), std::vector<Byte>(debut, debut + flux.GetSize()));
    }));
    if (!Reussi(erreur.get())) {
      MontrerErreur(erreur.get(), ExtractFileName(autre));
      return false;
    }
  }
  const bool modifiee = base->Session()->Modifiee();
  std::unique_ptr<TErreur> erreur;
  {
    struct TRetourBase {
      TNetBase* base;
      const std::string& nom;
      ~TRetourBase() {
        base->ExclureOption(OB_Fusion);
        base->SetEcarterIllisibles(true);
        if (base->NomFichier() != nom) Garder(base->SetNomFichier(nom));
        Verrouiller(base);
      }
    } retour{base, nom};
    Deverrouiller(base);
    erreur = Garder(base->SetNomFichier(autre));
    if (!erreur) {
      BaseAReparer = false;
      base->InclureOption(OB_Fusion);
      // Records of the other base that cannot be read fail the merge, which
      // is then undone, rather than being left out of it.
      base->SetEcarterIllisibles(false);
      const std::string texte = TraduireCle("SupFichiFusionDeLaBase") + " " + ChangeFileExt(ExtractFileName(autre), "");
      // A reading the user stops raises: the merge failed.
      Patienter(texte, [&] {
        try {
          erreur = Garder(base->Lire());
        } catch (const Exception& e) {
          erreur.reset(new TErreur(e.Message));
        }
      });
      if (!erreur && LectureInterrompue) erreur.reset(new TErreur(Format(LoadResString(SFusionEchouee), {autre})));
    }
  }
  if (!erreur) {
    base->Session()->MarquerModifiee();
    return true;
  }
  // Back to the base as it was: every table made again, read from the copy.
  MontrerErreur(erreur.get(), ExtractFileName(autre));
  LectureInterrompue = false;
  CreerTablesDeLaBase(base);
  std::unique_ptr<TErreur> retour = Garder(base->Lire([&](TNetFichier* fichier, TMemoryStream& flux) {
    for (const auto& [f, octets] : copie)
      if (f == fichier->NomFichier()) {
        if (!octets.empty()) flux.WriteBuffer(octets.data(), Integer(octets.size()));
        flux.SetPosition(0);
      }
  }));
  if (retour || LectureInterrompue) {
    AfficherMessage(GenreErreur, Format(LoadResString(SFusionRestaurationEchouee), {autre}), "", MB_Ok);
    base->Session()->MarquerModifiee();
  } else if (modifiee) {
    base->Session()->MarquerModifiee();
  } else {
    base->Session()->MarquerNonModifiee();
  }
  return false;
}

void ReinitialiserNouvelleBase() {
  ServicesNouvelleBase = {};
  conversionEnCours = false;
  choixRetenu = {};
}

void InstallerConversionGrille() {
  ServicesCours.GrillesConversion = [](TGrilleSemaine& fichier, TGrilleSemaine& courante) {
    if (!conversionEnCours) return false;
    fichier = grilleFichier;
    courante = grilleChoisie;
    return fichier.Valide() && courante.Valide();
  };
}
