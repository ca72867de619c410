// The timetable print's e-mail target over the grid tests' base, against
// the aiosmtpd sink: three teachers (one without address) in mode 1 give
// two mails and one printed timetable; the pictures are named after each
// teacher and numbered over the run; with PDF documents each mail carries
// one PDF named after its teacher; the footnotes of a page go under its
// picture; the printed part takes the printer options it is given; without
// the right to send mails nothing goes.
#include "print/grids/CibleMailEmploi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "mail/ParametresSmtp.h"
#include "mail/ServeurSmtpEssai.h"
#include "mail/print/DestinatairesMail.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#include "print/framework/ImpressionCible.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/modele/RessourcesGrilles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace cible_mail_emploi_test {

// The printer run replaced by a PDF file of the laid-out pages, with the
// resource of each page noted.
class CibleEssai : public TCibleMailImprimanteZVEmploi {
 public:
  CibleEssai(TRapport* r, std::string fichier) : TCibleMailImprimanteZVEmploi(r), fichier_(std::move(fichier)) {}
  std::vector<Cardinal> RessourcesImprimees;
  std::string EnTeteImprime;  // the header mention of the last copy laid out

 protected:
  bool ImprimerPages() override {
    TRapport& r = *Rapport();
    TRessourcesGrilles& s = ImprimableEmploiDuRapport(r).SourceEmploi();
    EnTeteImprime = ImprimableGrilleZVDuRapport(r).TexteEnTete();
    TListeDocuments::TDocument d;
    for (Integer n = 1; n <= r.NombrePages(); ++n) {
      d.Pages.push_back(n);
      RessourcesImprimees.push_back(s.RessourceDeLaPage(n));
    }
    TCibleRapportPDF pdf(&r);
    pdf.CreerPDF(false);
    TMemoryStream flux;
    const bool ecrit = pdf.EcrireDocument(d, &flux);
    std::ofstream(fichier_, std::ios::binary).write(reinterpret_cast<const char*>(flux.Memory()),
                                                    std::streamsize(flux.Bytes().size()));
    r.Terminer();
    return ecrit;
  }

 private:
  std::string fichier_;
};

class CibleMailEmploiTest : public serveursmtp::ServeurSmtpEssai {
 protected:
  void SetUp() override {
    ServeurSmtpEssai::SetUp();
    if (IsSkipped()) return;
    const char* avant = std::getenv("QUILLON_CONFIG_DIR");
    configAvant = avant ? avant : "";
    setenv("QUILLON_CONFIG_DIR", config.Path().c_str(), 1);
    grilleessai::OuvrirBase(base);
    ouverte = true;
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    });
    Professeur(base.Professeur, "martin@lycee.invalid");
    dupont = Professeur(0, "", "Dupont");
    leroy = Professeur(0, "leroy@lycee.invalid", "Leroy");
    grilleessai::AjouterCoursEssai(dupont, 4, 2, base.Semaines);
    grilleessai::AjouterCoursEssai(leroy, 6, 2, base.Semaines);
  }
  void TearDown() override {
    if (ouverte) grilleessai::FermerBase();
    if (!IsSkipped()) {
      if (configAvant.empty())
        unsetenv("QUILLON_CONFIG_DIR");
      else
        setenv("QUILLON_CONFIG_DIR", configAvant.c_str(), 1);
    }
    ServeurSmtpEssai::TearDown();
  }
  // A new teacher (numero 0) or the address of an existing one.
  Cardinal Professeur(Cardinal numero, const std::string& email, const std::string& nom = "") {
    if (numero == 0) {
      InitialiserRessource(GenreProfesseur, 0);
      EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
      EcrireChaineCourte(Ressources()->Nom, 30, nom);
      Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
      EcrireChaineCourte(Ressources()->EMail, 50, email);
      EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
      return XiNumeroCourant(Ressources());
    }
    XiLire(Ressources(), numero);
    EcrireChaineCourte(Ressources()->EMail, 50, email);
    EXPECT_TRUE(UniteRessources.Modifier());
    return numero;
  }
  void Configurer() {
    const Word port = Demarrer(true, {"CRAM-SHA1"});
    ASSERT_NE(port, 0);
    TypeParametresInternet p = Parametres(port);
    p.Confirmes = true;
    EcrireParametresInternet(p);
  }
  // The teachers' timetables, one grid per week (two weeks).
  TImprimableEmploi* Emplois(TRapport& rapport) {
    auto source = std::make_unique<TRessourcesGrilles>(0);
    TTableauIndices t(16);
    for (Cardinal r : {base.Professeur, dupont, leroy}) t.Ajouter(r);
    source->DefinirRessources(t);
    auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
    TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
    o.GrilleAImprimer = GrilleSemaine;
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
    std::array<Byte, 7> octets{};
    std::memcpy(octets.data(), base.Semaines.Octets, 7);
    o.DefinirDomaineSemaines(octets);
    rapport.Options()->ImprimerDate = false;
    return emploi;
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

  grilleessai::TBaseGrille base;
  bool ouverte = false;
  Cardinal dupont = 0, leroy = 0;
  testsupport::TempDir config;
  std::string configAvant;
  testsupport::HookGuard hooks;
  std::vector<std::string> messages;
};

// Mode 1, pictures in the mail and the MHTML version attached: Martin and
// Leroy get a mail each, Dupont's timetable is printed.
TEST_F(CibleMailEmploiTest, ThreeTeachersOneWithoutAddress) {
  Configurer();
  TRapport rapport;
  Emplois(rapport);
  CibleEssai cible(&rapport, dir.File("imprime.pdf"));
  rapport.DefinirCible(&cible);
  cible.OptionsEmail.GenresProposes = BitDestinataire(DestinataireProfesseur);
  cible.OptionsEmail.DefinirGenresChoisis(TousDestinataires);
  cible.OptionsEmail.Mode = ModeMailOuImprimer;
  cible.OptionsEmail.DefinirTextesMail(DestinataireProfesseur, "Emploi du temps de " + TBaliseImp::Balise(1), "",
                                       "Bonjour,\r\nvoici votre emploi du temps.");
  cible.OptionsCibleEmail.ApercuDansEditeur = true;
  cible.OptionsCibleEmail.DocumentImprimable = true;
  cible.OptionsCibleEmail.TypeDocument = DocumentMhtml;
  ASSERT_TRUE(rapport.ExecuterCible());
  EXPECT_EQ(cible.RessourcesImprimees, (std::vector<Cardinal>{dupont, dupont}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("2"), std::string::npos) << messages[0];
  const std::vector<std::string> resume = Resume();
  ASSERT_EQ(resume.size(), 2u);
  EXPECT_EQ(resume[0],
            "1|Emploi du temps de Martin|martin@lycee.invalid|Version Imprimable.mhtml|Martin_1.png,Martin_2.png");
  EXPECT_EQ(resume[1], "2|Emploi du temps de Leroy|leroy@lycee.invalid|Version Imprimable.mhtml|Leroy_3.png,Leroy_4.png");
  EXPECT_EQ(std::system(("pngcheck -q '" + dir.Path() + "'/*.png > /dev/null 2>&1").c_str()), 0);
  if (outilspdf::Present("qpdf") && outilspdf::Present("pdfinfo")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + dir.File("imprime.pdf") + "'").Code, 0);
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + dir.File("imprime.pdf") + "'").Sortie, "Pages"), "2");
  }
  // The grid source is the print's again.
  EXPECT_EQ(ImprimableEmploiDuRapport(rapport).SourceEmploi().RessourcesAImprimer().NombreElements(), 3);
}

// PDF documents: each mail one PDF named after its teacher; mode 0 prints
// nothing.
TEST_F(CibleMailEmploiTest, OnePdfPerTeacher) {
  Configurer();
  TRapport rapport;
  Emplois(rapport);
  CibleEssai cible(&rapport, dir.File("imprime.pdf"));
  rapport.DefinirCible(&cible);
  cible.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  cible.OptionsEmail.DefinirTextesMail(DestinataireProfesseur, "Emploi", "", "");
  cible.OptionsCibleEmail.ApercuDansEditeur = false;
  cible.OptionsCibleEmail.DocumentImprimable = true;
  cible.OptionsCibleEmail.TypeDocument = DocumentPdf;
  ASSERT_TRUE(rapport.ExecuterCible());
  EXPECT_TRUE(cible.RessourcesImprimees.empty());
  const std::vector<std::string> resume = Resume();
  ASSERT_EQ(resume.size(), 2u);
  EXPECT_EQ(resume[0], "1|Emploi|martin@lycee.invalid|Martin.pdf|");
  EXPECT_EQ(resume[1], "2|Emploi|leroy@lycee.invalid|Leroy.pdf|");
  if (outilspdf::Present("qpdf"))
    for (const char* f : {"1-", "2-"}) {
      const auto r = outilspdf::Lancer("for f in '" + dir.Path() + "'/" + f + "*.pdf; do qpdf --check \"$f\"; done");
      EXPECT_EQ(r.Code, 0) << r.Sortie;
    }
}

// Nobody with an address in mode 0: the message, nothing sent or printed.
// Consultation mode: nothing at all.
TEST_F(CibleMailEmploiTest, NothingToMailAndConsultation) {
  Professeur(base.Professeur, "");
  Professeur(leroy, " ");
  TRapport rapport;
  Emplois(rapport);
  CibleEssai cible(&rapport, dir.File("imprime.pdf"));
  rapport.DefinirCible(&cible);
  cible.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  EXPECT_FALSE(rapport.ExecuterCible());
  EXPECT_EQ(messages, (std::vector<std::string>{std::string(TexteAucunCourrierEnvoye) + "\r\nSupEmailSansAdresse"}));
  EXPECT_TRUE(cible.RessourcesImprimees.empty());
  messages.clear();
  Professeur(leroy, "leroy@lycee.invalid");
  grilleessai::ModeConsultationEssai(true);
  EXPECT_FALSE(rapport.ExecuterCible());
  EXPECT_TRUE(messages.empty());
  grilleessai::ModeConsultationEssai(false);
}

// The print screen gives the teachers' list lines (positions), not their
// records: each line is mailed to its teacher, and the one without an
// address is named in the message of a batch where nobody has one.
TEST_F(CibleMailEmploiTest, ListLinesMailedToTheirTeachers) {
  Configurer();
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupEmailSansAdresse" ? "sans adresse : %s" : cle;
  });
  TRapport rapport;
  Emplois(rapport);
  TRessourcesGrilles& source = ImprimableEmploiDuRapport(rapport).SourceEmploi();
  TTableauIndices lignes(16);
  for (Cardinal r : {base.Professeur, dupont, leroy}) ASSERT_TRUE(CreerRelation(r, r));
  for (Cardinal r : {base.Professeur, dupont, leroy}) AjouterRessourceCourante(GenreProfesseur, r, lignes);
  ASSERT_EQ(lignes.NombreElements(), 3);
  source.DefinirPositions(lignes);
  CibleEssai cible(&rapport, dir.File("imprime.pdf"));
  rapport.DefinirCible(&cible);
  cible.OptionsEmail.GenresProposes = BitDestinataire(DestinataireProfesseur);
  cible.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  cible.OptionsEmail.Mode = ModeMailOuImprimer;
  cible.OptionsEmail.DefinirTextesMail(DestinataireProfesseur, "Emploi", "", "");
  cible.OptionsCibleEmail.ApercuDansEditeur = false;
  cible.OptionsCibleEmail.DocumentImprimable = true;
  cible.OptionsCibleEmail.TypeDocument = DocumentPdf;
  ASSERT_TRUE(rapport.ExecuterCible());
  // In the list's order (by name).
  const std::vector<std::string> resume = Resume();
  ASSERT_EQ(resume.size(), 2u);
  EXPECT_EQ(resume[0], "1|Emploi|leroy@lycee.invalid|Leroy.pdf|");
  EXPECT_EQ(resume[1], "2|Emploi|martin@lycee.invalid|Martin.pdf|");
  // Dupont's line printed, as its teacher's timetable.
  ASSERT_FALSE(cible.RessourcesImprimees.empty());
  for (Cardinal r : cible.RessourcesImprimees) EXPECT_EQ(r, dupont);
  // The source keeps its lines.
  EXPECT_TRUE(source.ParPositions());
  EXPECT_EQ(source.RessourcesAImprimer().NombreElements(), 3);

  // Nobody with an address: the message names each line's teacher.
  Professeur(base.Professeur, "");
  Professeur(leroy, "");
  messages.clear();
  cible.OptionsEmail.Mode = ModeMailSeul;
  EXPECT_FALSE(rapport.ExecuterCible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind(TexteAucunCourrierEnvoye, 0), 0u) << messages[0];
  for (const char* nom : {"Martin", "Dupont", "Leroy"}) EXPECT_NE(messages[0].find(nom), std::string::npos) << messages[0];
}

// A class's timetable in mode 2 with the students chosen: one mail to the
// student with an address, and one printed copy per student of the class.
TEST_F(CibleMailEmploiTest, ClassCopiesPerStudent) {
  Configurer();
  ASSERT_TRUE(CreerEleve("Durand", "Lucie", 0));
  const Cardinal lucie = XiNumeroCourant(Eleves());
  EcrireChaineCourte(Eleves()->EMail, 60, "lucie@lycee.invalid");
  ASSERT_TRUE(UniteEleves.Modifier());
  ASSERT_TRUE(AjouterRelationRessourceEleve(base.Classe1, lucie));
  ASSERT_TRUE(CreerEleve("Abel", "Marc", 0));
  ASSERT_TRUE(AjouterRelationRessourceEleve(base.Classe1, XiNumeroCourant(Eleves())));
  hooks.Replace(ServicesAppartenances.GestionParEleves, [] { return true; });
  TRapport rapport;
  auto source = std::make_unique<TRessourcesGrilles>(GenreClasse);
  TTableauIndices t(16);
  t.Ajouter(base.Classe1);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), base.Semaines.Octets, 7);
  emploi->OptionsEmploi().DefinirDomaineSemaines(octets);
  rapport.Options()->ImprimerDate = false;
  CibleEssai cible(&rapport, dir.File("imprime.pdf"));
  rapport.DefinirCible(&cible);
  cible.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireEleve));
  cible.OptionsEmail.Mode = ModeMailEtImprimer;
  cible.OptionsEmail.TexteImpression = true;
  cible.OptionsEmail.DefinirTextesMail(DestinataireEleve, "Emploi de la classe", "", "");
  cible.OptionsCibleEmail.ApercuDansEditeur = true;
  cible.OptionsCibleEmail.DocumentImprimable = false;
  ASSERT_TRUE(rapport.ExecuterCible());
  ASSERT_FALSE(cible.RessourcesImprimees.empty());
  EXPECT_EQ(cible.RessourcesImprimees.size() % 2, 0u);  // two copies of the same pages
  EXPECT_EQ(cible.RessourcesImprimees.back(), base.Classe1);
  EXPECT_EQ(cible.EnTeteImprime.rfind("A l'attention de ", 0), 0u) << cible.EnTeteImprime;
  const std::vector<std::string> resume = Resume();
  ASSERT_EQ(resume.size(), 1u);
  EXPECT_EQ(resume[0].substr(0, 42), "1|Emploi de la classe|lucie@lycee.invalid|");
  EXPECT_EQ(ImprimableGrilleZVDuRapport(rapport).TexteEnTete(), "");  // put back
}

// Courses whose texts do not fit their cells: each mailed page carries the
// footnotes of its grids as an HTML table under its picture, by the
// footnote mode: under each page, none, or those accumulated to the end all
// under the teacher's first page. Leroy's course has no text, hence no
// footnote. The delegation is put back.
TEST_F(CibleMailEmploiTest, FootnotesUnderThePictures) {
  Configurer();
  struct Cas {
    TypeGestionRenvoisImp gestion;
    std::vector<int> legendes, grilles;  // per mail: captions, grid titles in them
  } cas[] = {{impRenvoisApresPage, {2, 0}, {2, 0}},
             {impRenvoisAucun, {0, 0}, {0, 0}},
             {impRenvoisCumulesALaFin, {1, 0}, {2, 0}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(Integer(c.gestion));
    // The previous case's mails and parts go (the sink numbers on).
    for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
      if (f.path().extension() == ".eml" || f.path().extension() == ".html" || f.path().extension() == ".png")
        std::filesystem::remove(f.path());
    TRapport rapport;
    TImprimableEmploi* emploi = Emplois(rapport);
    emploi->OptionsEmploi().Police = {"Arial", 60, 60};
    emploi->OptionsEmploi().GestionRenvois = c.gestion;
    CibleEssai cible(&rapport, dir.File("imprime.pdf"));
    rapport.DefinirCible(&cible);
    cible.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
    cible.OptionsEmail.DefinirTextesMail(DestinataireProfesseur, "Emploi", "", "");
    cible.OptionsCibleEmail.ApercuDansEditeur = true;
    cible.OptionsCibleEmail.DocumentImprimable = false;
    ASSERT_TRUE(rapport.ExecuterCible());
    EXPECT_FALSE(emploi->Options()->RenvoisSontDelegues);
    ASSERT_EQ(Resume().size(), 2u);
    // One HTML part per mail, "<mail>-<part>.html".
    auto compter = [](const std::string& texte, const std::string& motif) {
      int n = 0;
      for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
      return n;
    };
    std::map<int, std::pair<int, int>> parCourrier;
    for (const auto& f : std::filesystem::directory_iterator(dir.Path())) {
      if (f.path().extension() != ".html") continue;
      const std::string html = serveursmtp::LireFichier(f.path().string());
      const int legendes = compter(html, "<span>");
      parCourrier[std::atoi(f.path().filename().string().c_str())] = {legendes,
                                                                      compter(html, "Martin - du ")};
      if (legendes > 0) {
        EXPECT_NE(html.find("<table style=\"font-family:Arial;font-size:60px\">"), std::string::npos) << html;
        EXPECT_NE(html.find("valign=\"top\">(1)</td>"), std::string::npos) << html;
      }
    }
    std::vector<int> legendes, grilles;
    for (const auto& [n, compte] : parCourrier) {
      legendes.push_back(compte.first);
      grilles.push_back(compte.second);
    }
    EXPECT_EQ(legendes, c.legendes);
    EXPECT_EQ(grilles, c.grilles);
  }
}

// The printed part uses the printer options it is given, which stay the
// giver's; nullptr goes back to the target's own.
TEST(CibleMailEmploiOptions, PrinterOptionsLentByThePrinterTarget) {
  TRapport rapport;
  TCibleRapportImprimanteZV imprimante(&rapport);
  {
    TCibleMailImprimanteZVEmploi cible(&rapport);
    TOptionsCibleImprimante* propres = cible.OptionsImprimante();
    ASSERT_NE(propres, nullptr);
    cible.DefinirOptionsImprimante(imprimante.OptionsImprimante());
    EXPECT_EQ(cible.OptionsImprimante(), imprimante.OptionsImprimante());
    EXPECT_EQ(cible.Options(), imprimante.Options());
    cible.OptionsImprimante()->AlerteLimite = 77;
    cible.DefinirOptionsImprimante(nullptr);
    EXPECT_EQ(cible.OptionsImprimante(), propres);
    cible.DefinirOptionsImprimante(imprimante.OptionsImprimante());
  }
  // Freeing the e-mail target left them alone.
  EXPECT_EQ(imprimante.OptionsImprimante()->AlerteLimite, 77);
}

// A class's teaching team: the teachers of its courses.
TEST_F(CibleMailEmploiTest, TeachingTeamOfAClass) {
  TTableauIndices equipe(16);
  EquipePedagogiqueDeRessource(base.Classe1, equipe);
  ASSERT_EQ(equipe.NombreElements(), 1);
  EXPECT_EQ(equipe.Element(1), base.Professeur);
  TTableauIndices aucune(16);
  EquipePedagogiqueDeRessource(base.Groupe, aucune);
  EXPECT_EQ(aucune.NombreElements(), 0);
}

}  // namespace cible_mail_emploi_test
