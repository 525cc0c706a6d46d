#pragma once
// The runic tarot details window: the querent's name and date of birth, Generate, and Open of a saved
// details file. It also keeps the three picture lists of the reading.
#include "platform/Forms.h"
#include "platform/ImageList.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Label;
class Clickable;
class RuledTextBox;
struct Refusal;
}

namespace runictarot {

class frmRunicTarotMain : public platform::Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "frmRunicTarotMain";
    frmRunicTarotMain();

    void Form_Load() override;
    void Form_Unload() override;

    void cmdRunicAstrology_Click();
    void cmdOpen_Click();
    void cmdExit_Click();
    void mnuGenerateRunicAstrology_Click() { cmdRunicAstrology_Click(); }
    void mnuPreviouslySavedRunicAstrology_Click() { cmdOpen_Click(); }
    void mnuExit_Click() { cmdExit_Click(); }
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    bool ValidateDetails();
    void FindSunSign();
    // Hands the reading of the sun sign now stored, with its pictures, to the reading window, loading it
    // first.
    void FillSunSignReading();
    // The date of birth the lists show, as the report writes it: month/day/year.
    QString BirthDateShown() const;

private:
    // The name rule for one character: the character the box takes for it, or 0 where it is refused.
    static char32_t NameRule(char32_t code);
    void buildMenus();
    // Tells what the name box left out of a change, or what its text breaks of the rule: refused
    // characters, a name too long, or both in one message.
    void tellRefused(platform::Refusal what);

    // The reading's pictures, which FillSunSignReading hands the reading window.
    platform::ImageList IMGStoneList;
    platform::ImageList IMGTarotCard;
    platform::ImageList IMGStoneListWithPlanet;

    platform::Clickable* Label61 = nullptr;
    platform::Label* Label7 = nullptr;
    QPushButton* cmdOpen = nullptr;
    QGroupBox* fraDetails = nullptr;
    platform::Label* Label1 = nullptr;
    platform::RuledTextBox* txtName = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    QComboBox* cmbDate = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbYear = nullptr;
    QPushButton* cmdRunicAstrology = nullptr;
    QPushButton* cmdExit = nullptr;
    platform::Clickable* lblFullBrand = nullptr;
    platform::Clickable* lblCobrand = nullptr;
};

} // namespace runictarot
