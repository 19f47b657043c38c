// LdgIds: the names of the ids that ldg.rc gives LDG's commands, toolbar
// buttons, strings, dialogs and their controls, menus and icons, for the
// cores and the windows alike. The script itself keeps the numbers;
// tests/resources/ldg checks that every name here is found there. Buttons
// 1, 2, 6, 7 and 998 of the dialogs are the window layer's IDOK, IDCANCEL,
// IDYES, IDNO and IDHELP.
#pragma once

// Commands of the menus, accelerators and toolbar (WM_COMMAND ids).
namespace ldg::cmd {
enum : unsigned {
    NewVoucher = 1,
    Exit = 2,
    Print = 3,
    OpenItems = 4,
    About = 5,
    Statistics = 6,
    Settings = 7,
    CashBalance = 8,
    OpeningBalance = 9,
    Accounts = 10,
    ProfitLoss = 11,
    VatPreview = 12,
    PrintOptions = 13, // in both menus
    Renumber = 14,
    IncomeExpenseList = 15,
    Sort = 16,
    InvoriaTransfer = 17,
    Export = 76,
    Import = 77,
    ChangeVoucher = 101,
    CancelVoucher = 102,
    Restore = 104, // a status hint, no menu item
    SearchVoucher = 105,
    RepeatSearch = 106,
    OpenYear = 107,
    CloseYear = 108,
    NewYear = 112,
    Backup = 117, // a status hint, no menu item
    HelpIndex = 118,
    // Menu 2, the open-items window
    PrintOpenItems = 200,
    NewOpenItem = 201,
    OpenItemsHelpIndex = 202,
    OpenItemsAbout = 203,
    CloseOpenItems = 204,
    CancelOpenItem = 205,
    SearchOpenItem = 206,
    RepeatOpenItemSearch = 207,
    OpenItemsSum = 208,
    BookPayment = 210,
    // "&Fenster" of both menus
    Cascade = 324,
    Tile = 421,
    ArrangeIcons = 513,
};
} // namespace ldg::cmd

// The fifteen picture buttons of the tool band; their pictures in LDGBtn
// are numbered after them.
namespace ldg::toolbar {
enum : int {
    NewYear = 14,
    OpenYear = 15,
    CloseYear = 16,
    Print = 17,
    Exit = 18,
    About = 19,
    Statistics = 21,
    Settings = 22,
    NewVoucher = 23,
    CancelVoucher = 24,
    ChangeVoucher = 25,
    CashBalance = 26,
    SearchVoucher = 27,
    Help = 28,
    OpenItems = 37,
};
} // namespace ldg::toolbar

// The string table. Messages 3 and 14 double as status numbers
// (common/core/Status.h).
namespace ldg::str {
enum : int {
    // Messages
    BalanceWouldBeNegative = 1,
    WriteError = 3,
    InvalidValue = 5,
    IncomeAndExpense = 7,
    OutOfMemory = 14,
    NoSearchCriteria = 17,
    InvalidVoucherNumber = 18,
    InvalidDate = 19,
    InvalidExpense = 20,
    InvalidIncome = 21,
    InvalidVatRate = 22,
    NoAmount = 23,
    IllegalVatRate = 25,
    IllegalPostcode = 27,
    NoBookingText = 28,
    WrongPassword = 29,
    BalanceIsNegative = 31,
    YearMissing = 33,
    NegativeAmount = 37,
    SearchFailed = 38,
    PrinterProblem = 40,
    WrongYear = 41,
    NoDefaultPrinter = 45,
    NoAccount = 52,
    SettingsFileMissing = 55,
    AccountFileMissing = 115,
    AccountFileNotSaved = 116,
    NotSortedForPrint = 203,
    // Open items
    ReadError = 2,
    FileNotFound = 4,
    InvalidDataFile = 32,
    InvalidAmount = 59,
    NoPaymentOnPayment = 113,
    OpenItemNumbersUsedUp = 263, // ours
    // Data exchange
    IllegalImportField = 46,
    ImportFailed = 119,
    ImportRecordTooLong = 120,
    InterfaceFileMissing = 207,
    ImportStopped = 271,  // ours
    ImportYearFull = 272, // ours
    YearFull = 251,       // ours
    RenumberRange = 252,  // ours
    SettingsRepaired = 260, // ours
    RecoverYearCopy = 261,  // ours
    PrinterNotSet = 254,  // ours: the printer setup could not write WIN.INI
    TooManyCopies = 257,  // ours
    // Captions of the voucher dialog
    VoucherEntryCaption = 15,
    VoucherChangeCaption = 16,
    // Status hints of the menu items
    HintOpenYear = 60,
    HintNewYear = 61,
    HintCloseYear = 62,
    HintPrint = 63,
    HintExit = 64,
    HintNewVoucher = 65,
    HintChangeVoucher = 66,
    HintCancelVoucher = 67,
    HintSearchVoucher = 68,
    HintRepeatSearch = 69,
    HintBackup = 70,
    HintRestore = 71,
    HintSettings = 72,
    HintOpeningBalance = 73,
    HintCashBalance = 74,
    HintStatistics = 75,
    HintHelpIndex = 76,
    HintAbout = 77,
    HintProfitLoss = 78,
    HintVatPreview = 79,
    HintAccounts = 80,
    HintExport = 81,
    HintImport = 82,
    HintPrintOptions = 83,
    HintRenumber = 84,
    HintIncomeExpenseList = 85,
    HintNewOpenItem = 86,
    HintCancelOpenItem = 88,
    HintSearchOpenItem = 89,
    HintRepeatOpenItemSearch = 90,
    HintPrintOpenItems = 91,
    HintBookPayment = 92,
    HintOpenItemsSum = 94,
    HintCloseOpenItems = 95,
    HintOpenItems = 96,
    HintSort = 97,
    HintInvoriaTransfer = 206,
    // Help keywords of the dialogs' help buttons
    HelpVoucherEntry = 98,
    HelpSettings = 99,
    HelpVoucherChange = 102,
    HelpSearch = 103,
    HelpAccounts = 104,
    HelpPrintOptions = 107,
    HelpOpeningBalance = 110,
    HelpCaptureOpenItem = 106,
    HelpPayment = 112, // "Teilzahlung", also the account of a partial payment
    HelpSearchOpenItem = 117,
    HelpExport = 108,
    HelpImport = 109,
    HelpPrinterSetup = 253, // ours
    // The printer setup's text for a missing default printer
    NoPrinterChosen = 255, // ours
    // Month names: entry 0 (" "), then month m at MonthNames + m
    MonthNames = 122,
    January = 123,
    // Cash book: cancelled voucher, window caption, column titles
    Cancelled = 140,
    YearCaption = 141,
    ColumnDate = 142,
    ColumnNumber = 143,
    ColumnText = 144,
    ColumnIncome = 145,
    ColumnExpense = 146,
    ColumnVat = 147,
    ColumnAccount = 148,
    // Evaluation periods before the months
    WholeYear = 171,
    FirstQuarter = 172,
    SecondQuarter = 173,
    ThirdQuarter = 174,
    FourthQuarter = 205,
    // Results of the profit and loss statement and the VAT preview
    Loss = 175,
    Profit = 176,
    VatRefund = 180,
    VatPayment = 181,
    NoVatPayment = 182,
    // Printouts
    CashBookTitle = 184,
    CarryForward = 192,
    Balance = 193,
    NextPage = 194,
    PageWord = 198,
    // The open items: window caption, columns and printout
    OpenItemsCaption = 177,
    ColumnAmount = 178,
    ColumnOpen = 179,
    OpenItemsListTitle = 199,
    ColumnPaid = 200,
    OpenClaimsTotal = 201,
};
} // namespace ldg::str

// Dialog templates.
namespace ldg::dlg {
enum : int {
    SaveYear = 1,
    Voucher = 3, // entry and change
    OverwriteYear = 4,
    CashBookPrint = 5,
    Password = 6,
    PrintOptions = 8,
    CancelVoucher = 9,
    NewYear = 10,
    OpenYear = 11,
    Settings = 12,
    Search = 14,
    CashBalance = 15,
    OpeningBalance = 16,
    Accounts = 18,
    NewAccount = 19,
    ProfitLoss = 20,
    VatPreview = 21,
    Renumber = 26,
    Sort = 34,
    Payment = 29,
    CaptureOpenItem = 30,
    SearchOpenItem = 31,
    CancelOpenItem = 35,
    OpenItemsSum = 36,
    CancelPayment = 37,
    // Data exchange
    Import = 7,
    Export = 22,
    ExportResult = 47,
    InvoriaTransfer = 48,
    SaveOpenItems = 38,
    SavingOpenItems = 39, // busy notice
    SavingYear = 40,      // busy notice
    BookPaymentIntoYear = 43,
    RemovePaidOpenItem = 44,
    LoadingOpenItems = 46, // busy notice
    About = 100,
    PrinterSetup = 101, // ours: the emulated PC's printer setup (ldg --printer-setup)
};
} // namespace ldg::dlg

// Controls, by dialog: the same number means different things in different
// dialogs.
namespace ldg::ctl::savePrompt { // dialogs 1 and 38; the answer is the button
enum : int { Yes = 6, No = 7, Cancel = 2 };
}
namespace ldg::ctl::voucher { // 3
enum : int {
    DataGroup = 198,
    Date = 115,
    Number = 110,
    Text = 111,
    Income = 112,
    Expense = 113,
    Accounts = 99,
    Vat = 114,
};
}
namespace ldg::ctl::openItem { // 29, 30 and 31
enum : int {
    Date = 103,
    Text = 111,
    Amount = 112,
    Vat = 114,
    Accounts = 99,
    And = 10,
    Or = 11,
    Search = 8,
};
}
namespace ldg::ctl::openItemsSum { // 36
enum : int { Total = 110 };
}
namespace ldg::ctl::cashBookPrint { // 5
enum : int { Months = 8482 };
}
namespace ldg::ctl::password { // 6
enum : int { Password = 2256 };
}
namespace ldg::ctl::printOptions { // 8
enum : int {
    Fonts = 2834,
    Sizes = 2835,
    LeftMargin = 107,
    TopMargin = 109,
    PrintableLength = 110,
    LineSpacing = 113,
    Copies = 111,
    PrintAccount = 112,
    Sample = 123,
};
}
namespace ldg::ctl::newYear { // 10
enum : int { Years = 778 };
}
namespace ldg::ctl::openYear { // 11
enum : int { Years = 657 };
}
namespace ldg::ctl::settings { // 12
enum : int {
    Name = 103,
    FirstName = 104,
    Street = 105,
    Country = 106,
    Postcode = 107,
    Town = 108,
    Telephone = 109,
    Fax = 110,
    VatDefault = 111,
    TaxNumber = 128,
    Password = 114,
    ShowZeroAmounts = 102,
    ExpensesInRed = 112,
    MonthLines = 115,
    ScrambleData = 113,
};
}
namespace ldg::ctl::search { // 14
enum : int {
    Date = 115,
    Number = 110,
    Text = 111,
    Income = 112,
    Expense = 113,
    Accounts = 99,
    And = 10,
    Or = 11,
    Search = 8,
};
}
namespace ldg::ctl::cashBalance { // 15
enum : int { Balance = 3343 };
}
namespace ldg::ctl::openingBalance { // 16
enum : int { Balance = 5668, Currency = 16 };
}
namespace ldg::ctl::accounts { // 18
enum : int { Accounts = 99, New = 10, Delete = 11 };
}
namespace ldg::ctl::newAccount { // 19
enum : int { Name = 102 };
}
namespace ldg::ctl::period { // 20 and 21: computes for the chosen period
enum : int { Compute = 8 };
}
namespace ldg::ctl::profitLoss { // 20
enum : int {
    NetIncome = 10,
    IncomeVat = 12,
    GrossIncome = 14,
    NetExpense = 11,
    InputVat = 13,
    GrossExpense = 15,
    ResultLabel = 34,
    GrossResult = 17,
    NetResult = 18,
    Periods = 9273,
};
}
namespace ldg::ctl::vatPreview { // 21
enum : int { VatReceived = 20, InputVat = 21, ResultLabel = 23, Amount = 25, Periods = 2874 };
}
namespace ldg::ctl::renumber { // 26
enum : int { Start = 102, End = 103, First = 116, Step = 104 };
}
namespace ldg::ctl::sort { // 34
enum : int { Date = 101, Text = 102, Account = 103, Ascending = 104, Descending = 105 };
}
namespace ldg::ctl::exportFormat { // 22: one radio group
enum : int { Excel = 113, Dbf = 103, Sdf = 102, Ansi = 105, Ascii = 104 };
}
namespace ldg::ctl::exportResult { // 47
enum : int { Path = 99 };
}
namespace ldg::ctl::import { // 7
enum : int {
    Files = 2837,
    Directory = 120,
    Fields = 2838,
    Date = 106, // the seven mapping fields, 106-112 in this order
    Number = 107,
    Text = 108,
    Income = 109,
    Expense = 110,
    Vat = 111,
    Account = 112,
    Reset = 105,
    OemToAnsi = 104,
};
}
namespace ldg::ctl::transfer { // 48; the answers are buttons 6, 7, 41 and 2
enum : int { Number = 110, Text = 111, Income = 112, Account = 103, Vat = 114, All = 41 };
}

namespace ldg::ctl::printerSetup { // 101
enum : int { Current = 102, Printers = 103 };
}

// Menus, each with the accelerator table of the same number.
namespace ldg::menu {
enum : int { Main = 1, OpenItems = 2 };
}

// Window-class icons.
namespace ldg::icon {
enum : int { Frame = 1, RecordWindow = 2 };
}

// The statistics, the chart windows and the income/expense list.
namespace ldg::cmd {
enum : unsigned {
    ChangeChart = 100, // the system-menu item of a chart window (WM_SYSCOMMAND)
};
} // namespace ldg::cmd
namespace ldg::str {
enum : int {
    TooFewAccounts = 6,
    TooManyAccounts = 36,
    LineChartOneAccount = 49,
    HelpStatistics = 105,
    ColourNames = 149,  // eight colours from here, in table order
    MonthLabels = 157,  // "Jan" ... "Dez"
    PreferredChartFace = 169,
    AllAccounts = 170,
    IncomeExpenseCaption = 195,
    VouchersWord = 196,
    VoucherWord = 197,
    ChangeChartItem = 202,
};
} // namespace ldg::str
namespace ldg::dlg {
enum : int { Statistics = 17, IncomeExpensePeriod = 27, ChartOptions = 41 };
}
namespace ldg::ctl::statistics { // 17
enum : int { Colours = 1632, Fonts = 4261, Title = 109, Accounts = 99, Periods = 108, Bar = 29, Line = 30 };
}
namespace ldg::ctl::incomeExpensePeriod { // 27
enum : int { Periods = 102 };
}
namespace ldg::ctl::chartOptions { // 41
enum : int { Colours = 1632, Fonts = 4261, Sizes = 104, Title = 109 };
}
namespace ldg::icon {
enum : int { BarChart = 3, IncomeExpenseList = 4, LineChart = 5 };
}
