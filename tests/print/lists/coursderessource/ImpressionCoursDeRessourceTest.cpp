// The printable of a resource's course list on a test-only kind with one
// column: the preview of the whole document whatever the target, no
// report for no row, a page too small refused before building; the
// mailing: what the printed part and the mail run hold in modes 0, 1 and
// 2, the text sets, and the mails a local SMTP sink receives (pictures
// REPORT001.png..., the attached VersionImprimable.pdf, the subjects), with
// names that cannot go into a header or hold markup.
#include "print/lists/coursderessource/ImpressionCoursDeRessource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "mail/ParametresSmtp.h"
#include "mail/ServeurSmtpEssai.h"
#include "netlib/NetHooks.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/modele/ConstructeurCumul.h"
#include "print/modele/ConstructeurOWK.h"
#include "print/modele/EmailCoursDeRessource.h"
#include "print/options/OptionsRapport.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"

namespace impression_cours_de_ressource_test {

// A report whose preview and printer are counted.
struct TEtatEssai : TEtatListe {
  Integer Apercus = 0, Impressions = 0, PagesImprimees = 0;
  void MontrerApercu() override { ++Apercus; }
  void ImprimerPages() override {
    ++Impressions;
    PagesImprimees += NombrePages;
  }
};

// A course list of either kind with one column (the row's first text),
// whose mails are recorded instead of sent unless asked.
class TImpressionEssai : public TImpressionCoursDeRessource {
 public:
  TImpressionEssai(TGenreImpCours genre, TEtatListe& etat, bool cumul)
      : TImpressionCoursDeRessource(genre, etat,
                                    cumul ? std::unique_ptr<TOptions>(std::make_unique<TOptionsCumul>())
                                          : std::unique_ptr<TOptions>(std::make_unique<TOptionsOWK>())),
        cumul_(cumul) {
    if (cumul)
      DefinirTextesEmailCumul(Options().Email, genre);
    else
      DefinirTextesEmailOWK(Options().Email, genre);
  }
  bool Envoyer = false;
  std::vector<std::string> Objets, Destinataires, Textes;

  void DefinirLignesFixes() override { Etat.LignesFixes = 1; }
  void AjusterEnTete(TGenreConstruction) override {}
  void DefinirRessources(const std::vector<Cardinal>& ressources) override {
    Ressources = ressources;
    if (cumul_)
      constructeur_ = std::make_unique<TConstructeurImpressionCumul>(Genre, static_cast<TOptionsCumul&>(Options()));
    else
      constructeur_ = std::make_unique<TConstructeurImpressionOWK>(Genre, static_cast<TOptionsOWK&>(Options()));
  }
  void DefinirColonnes(TQRVCLBande* bande) override {
    bande->ViderColonnes();
    if (Etat.NumeroBande == 0) return;
    bande->AjouterColonne(100, [this](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
      b.EcrireCellule(c, r, e.EstLigneFixe ? "Cours" : e.LigneLue ? Texte() : "", DT_LEFT | DT_VCENTER, 0x0F,
                      clWhite, TFontStyles{}, clBlack, true);
    });
  }

 protected:
  bool EnvoyerCourriers(TEmailCoursDeRessource& g) override {
    for (std::size_t i = 0; i < g.Envois().NombreCourriers(); ++i) {
      TCourrierHtml* c = g.Envois().Courrier(i);
      Objets.push_back(c->Objet);
      Textes.push_back(c->PartieHtml()->Corps);
      for (const std::string& d : c->Destinataires(0)) Destinataires.push_back(d);
    }
    return Envoyer ? TImpressionCoursDeRessource::EnvoyerCourriers(g) : true;
  }

 private:
  std::string Texte() const {
    if (cumul_) return static_cast<TConstructeurImpressionCumul*>(Constructeur())->LigneCourante().TexteRessource;
    const TLigneOWK l = static_cast<TConstructeurImpressionOWK*>(Constructeur())->LigneCourante();
    return l.GenreLigne == 3 ? l.TexteMatiere : l.TexteEnTete;
  }
  bool cumul_;
};

class ImpressionCoursDeRessourceTest : public serveursmtp::ServeurSmtpEssai {
 protected:
  // The SMTP sink is only needed by the tests that send; the others run
  // without python3-aiosmtpd.
  void SetUp() override {
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    coursdetest::OuvrirBaseDeCours();
    ouverte_ = true;
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                                  TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    ParametresUtilisateur()->ModifierCompterJoursFeries(true);
    martin = Professeur("Martin", "martin@lycee.invalid");
    dupont = Professeur("Dupont", "");
    for (Cardinal p : {martin, dupont}) Placer(p);
    etat.TitrePage = "Cours";
    etat.TexteDate = [] { return std::string("01/09/2026 08:00:00"); };
    cible.TypeDocument = DocumentPdf;
    cible.ApercuDansEditeur = true;
    cible.DocumentImprimable = true;
  }
  void TearDown() override {
    if (ouverte_) coursdetest::FermerBaseDeCours();
    if (configModifiee_) {
      if (configAvant_.empty())
        unsetenv("QUILLON_CONFIG_DIR");
      else
        setenv("QUILLON_CONFIG_DIR", configAvant_.c_str(), 1);
    }
    if (puits_) ServeurSmtpEssai::TearDown();
  }
  Cardinal Professeur(const std::string& nom, const std::string& email) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->EMail, 50, email);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal p = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(p, p));
    return p;
  }
  static void Placer(Cardinal ressource) {
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(1, 2);
    ASSERT_TRUE(CreerCours(2, 2, 0, false, s, s));
    const Cardinal c = CoursCourant();
    ASSERT_TRUE(LireCours(c));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(AjouterRessourceAuCours(c, ressource, s));
  }
  std::unique_ptr<TImpressionEssai> Impression(bool cumul, std::vector<Cardinal> ressources) {
    auto p = std::make_unique<TImpressionEssai>(TGenreImpCours::Enseignants, etat, cumul);
    p->CibleEmail = &cible;
    etat.OnDefinirColonne = [q = p.get()](TObject*, TQRVCLBande*& bande) { q->DefinirColonnes(bande); };
    etat.OnLire = [q = p.get()](TObject*, Cardinal n) {
      q->AllerALigne(n);
      return false;
    };
    p->DefinirRessources(ressources);
    return p;
  }
  // The sink started and the program's SMTP settings pointing at it.
  bool Configurer() {
    puits_ = true;
    ServeurSmtpEssai::SetUp();
    if (IsSkipped()) return false;
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    configAvant_ = avant ? avant : "";
    configModifiee_ = true;
    setenv("QUILLON_CONFIG_DIR", config_.Path().c_str(), 1);
    const Word port = Demarrer(true, {"CRAM-SHA1"});
    EXPECT_NE(port, 0);
    TypeParametresInternet p = Parametres(port);
    p.Confirmes = true;
    EcrireParametresInternet(p);
    return port != 0;
  }
  std::vector<std::string> Resume() {
    const std::string sortie = dir.File("resume.txt");
    const std::string commande = python + " '" + serveursmtp::SourceSmtp("print/tools/resume_courriers.py") + "' '" +
                                 dir.Path() + "' > '" + sortie + "' 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0) << serveursmtp::LireFichier(sortie);
    std::vector<std::string> lignes;
    const std::string texte = serveursmtp::LireFichier(sortie);
    for (std::size_t debut = 0, fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
      lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
  }

  testsupport::HookGuard hooks_;
  bool ouverte_ = false;
  TEtatEssai etat;
  TOptionsCibleEmail cible;
  Cardinal martin = 0, dupont = 0;
  std::vector<std::string> messages_;
  testsupport::TempDir config_;
  std::string configAvant_;
  bool configModifiee_ = false;
  bool puits_ = false;
};

TEST_F(ImpressionCoursDeRessourceTest, PreviewPrintAndRefusals) {
  auto p = Impression(false, {martin, dupont});
  // A preview with the e-mail target previews the whole document once.
  etat.ModeSortie = SortieEmail;
  EXPECT_FALSE(p->Imprimer(1));
  EXPECT_EQ(etat.Apercus, 1);
  EXPECT_EQ(etat.Impressions, 0);
  EXPECT_EQ(p->Constructeur()->NombreLignes(), 0u);  // freed
  etat.ModeSortie = SortieImprimante;
  EXPECT_TRUE(p->Imprimer(2));
  EXPECT_EQ(etat.Impressions, 1);
  EXPECT_EQ(etat.PagesImprimees, 2);  // one page per teacher
  // No row: the report is not prepared, nothing printed.
  auto vide = Impression(false, {});
  EXPECT_FALSE(vide->Imprimer(2));
  EXPECT_EQ(etat.Impressions, 1);
  EXPECT_TRUE(messages_.empty());
  // A page too small for one row: refused before any row is built.
  etat.Page.TopMargin = 140;
  etat.Page.BottomMargin = 150;
  EXPECT_FALSE(p->Imprimer(2));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "SupImpressionEspaceImpressionInsuffisant");
  EXPECT_EQ(etat.Impressions, 1);
  // Another target does nothing.
  etat.Page.TopMargin = etat.Page.BottomMargin = 10;
  etat.ModeSortie = 0;
  EXPECT_FALSE(p->Imprimer(2));
}

// Martin has an address, Dupont none: what each mode prints and mails.
TEST_F(ImpressionCoursDeRessourceTest, ParticipationInEachMode) {
  const struct {
    Byte Mode;
    Integer Impressions, Courriers;
  } cas[] = {{ModeMailSeul, 0, 1}, {ModeMailOuImprimer, 1, 1}, {ModeMailEtImprimer, 1, 1}};
  for (bool cumul : {true, false}) {
    for (const auto& k : cas) {
      auto p = Impression(cumul, {martin, dupont});
      p->Options().Email.Mode = k.Mode;
      etat.ModeSortie = SortieEmail;
      etat.Impressions = etat.PagesImprimees = 0;
      etat.ImprimeDate = etat.ImprimeNumeroPage = true;
      EXPECT_TRUE(p->Imprimer(2)) << cumul << int(k.Mode);
      EXPECT_EQ(etat.Impressions, k.Impressions) << cumul << int(k.Mode);
      // Mode 2 prints both teachers, mode 1 only the one without address.
      EXPECT_EQ(etat.PagesImprimees, k.Mode == ModeMailEtImprimer ? 2 : k.Impressions) << cumul << int(k.Mode);
      EXPECT_EQ(p->NombreCourriers(), k.Courriers);
      EXPECT_EQ(p->Destinataires, (std::vector<std::string>{"\"Martin\" <martin@lycee.invalid>"}));
      const std::string objet = cumul ? "Votre liste de cours" : "Votre emploi du temps en liste";
      EXPECT_EQ(p->Objets, (std::vector<std::string>{objet}));
      // The flags and the title are put back.
      EXPECT_TRUE(etat.ImprimeDate && etat.ImprimeNumeroPage);
      EXPECT_EQ(etat.TitrePage, "Cours");
    }
  }
}

TEST_F(ImpressionCoursDeRessourceTest, TextSetsOfEachKind) {
  TOptionsEmail o;
  DefinirTextesEmailCumul(o, TGenreImpCours::Enseignants);
  EXPECT_EQ(o.GenresProposes, BitDestinataire(DestinataireProfesseur) | BitDestinataire(DestinataireAutre));
  EXPECT_EQ(o.GenresChoisis(), BitDestinataire(DestinataireProfesseur));
  EXPECT_EQ(o.TextesMail(DestinataireProfesseur).Objet, "Votre liste de cours");
  EXPECT_EQ(o.TextesMail(DestinataireProfesseur).Contenu,
            "EcrImpCoursDeRessourceListeDesCours SupImpressionEmploiDuTempsDe <<Nom enseignant>>\r\n"
            "Veuillez trouver votre liste de cours.");
  EXPECT_EQ(o.TextesMail(DestinataireAutre).Objet,
            "EcrImpCoursDeRessourceListeDesCours SupImpressionEmailDeLEnseignant <<Nom enseignant>>");
  EXPECT_EQ(o.TextesMail(DestinataireProfesseur).NomDocument, "");
  TOptionsEmail d;
  DefinirTextesEmailOWK(d, TGenreImpCours::Diplomes);
  EXPECT_EQ(d.GenresChoisis(), BitDestinataire(DestinataireEleve) | BitDestinataire(DestinataireProfesseur));
  for (Integer k : {DestinataireEleve, DestinataireProfesseur, DestinataireAutre})
    EXPECT_EQ(d.TextesMail(k).Objet, "Emploi du temps en liste <<Nom dipl\xF4me/TD/option>>");
  TOptionsEmail e;
  DefinirTextesEmailOWK(e, TGenreImpCours::Etudiants);
  EXPECT_EQ(e.GenresProposes, BitDestinataire(DestinataireEleve) | BitDestinataire(DestinataireAutre));
  EXPECT_EQ(e.TextesMail(DestinataireAutre).Objet,
            "Emploi du temps en liste SupImpressionEmailDeLEtudiant <<Nom \xE9tudiant>>, <<Nom dipl\xF4me/TD/option>>");
  // Groups and the other cumulated lists cannot be mailed.
  for (TGenreImpCours g : {TGenreImpCours::Diplomes, TGenreImpCours::Etudiants, TGenreImpCours::Regroupements}) {
    TOptionsEmail c;
    DefinirTextesEmailCumul(c, g);
    EXPECT_EQ(c.GenresProposes, 0);
    EXPECT_EQ(c.GenresChoisis(), 0);
  }
  TOptionsEmail g;
  DefinirTextesEmailOWK(g, TGenreImpCours::Regroupements);
  EXPECT_EQ(g.GenresProposes, 0);
  EXPECT_EQ(NomPageEmail(1), "REPORT001.png");
  EXPECT_EQ(NomPageEmail(12), "REPORT012.png");
}

// Through a local SMTP sink: one mail per teacher with an address, its
// pages as pictures numbered from 1 and the document attached; a name with
// a line break gets no mail, a name with markup arrives escaped.
TEST_F(ImpressionCoursDeRessourceTest, MailsThroughASink) {
  if (!Configurer()) return;
  const Cardinal balise = Professeur("<b>Leroy</b>", "leroy@lycee.invalid");
  const Cardinal casse = Professeur("Dup\r\nBcc: x@y", "casse@lycee.invalid");
  for (Cardinal p : {balise, casse}) Placer(p);
  // As the print screen sends: one resource per run.
  std::vector<std::string> destinataires, textes;
  for (Cardinal r : {martin, dupont, balise, casse}) {
    auto p = Impression(true, {r});
    p->Envoyer = true;
    p->Options().Email.Mode = ModeMailSeul;
    etat.ModeSortie = SortieEmail;
    const bool envoye = p->Imprimer(2);
    EXPECT_EQ(envoye, r == martin || r == balise) << r << (messages_.empty() ? "" : messages_.back());
    for (const std::string& d : p->Destinataires) destinataires.push_back(d);
    for (const std::string& t : p->Textes) textes.push_back(t);
  }
  // What reached the manager: the raw names; the mail layer refused the
  // one that cannot go into a header and escaped the markup.
  EXPECT_EQ(destinataires, (std::vector<std::string>{"\"Martin\" <martin@lycee.invalid>",
                                                     "\"<b>Leroy</b>\" <leroy@lycee.invalid>"}));
  for (const std::string& t : textes) EXPECT_EQ(t.find("<b>"), std::string::npos) << t;
  Arreter();
  const std::vector<std::string> resume = Resume();
  ASSERT_EQ(resume.size(), 2u);
  // Page names restart at 1 for every run.
  for (const std::string& l : resume) {
    EXPECT_NE(l.find("|Votre liste de cours|"), std::string::npos) << l;
    EXPECT_NE(l.find("|VersionImprimable.pdf|REPORT001.png"), std::string::npos) << l;
  }
  EXPECT_NE(resume[0].find("martin@lycee.invalid"), std::string::npos);
  EXPECT_NE(resume[1].find("leroy@lycee.invalid"), std::string::npos);
  EXPECT_EQ(std::system(("pngcheck -q '" + dir.Path() + "'/*.png > /dev/null 2>&1").c_str()), 0);
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("for f in '" + dir.Path() + "'/*.pdf; do qpdf --check \"$f\" || exit 1; done").Code, 0);
  }
}

}  // namespace impression_cours_de_ressource_test
