// The controls and option frames the grid print screens (timetables,
// plannings, occupation) hold by pointer, declared once for their headers.
#pragma once

class TControl;
class TEdit;
class TLabel;
class TFrameImpDomaine;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePresentation;
class TFrameImpGrillePage;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinPageControl;
class TQSbsSkinTabSheet;
class TQSSkinGroupBox;
class TQSSkinImpressionPrevi;
class TQSSkinTreeControl;
