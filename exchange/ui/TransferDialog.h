// TTransferDialog: dialog 48, one record of Invoria's interface file offered
// as an income voucher. Yes (6) and All (41) read the fields back into the
// voucher image and add it to the open year; No (7) skips the record and
// Cancel (2) ends the transfer.
#pragma once

#include "platform/qt/TDialog.h"

namespace ldg {

class FrameHost;
class YearData;
struct Voucher;

class TTransferDialog : public plat::TDialog {
public:
    TTransferDialog(FrameHost& host, Voucher& image);

    void setupWindow() override;
    // The year could take no more vouchers: the record was not added.
    bool yearWasFull() const { return m_yearFull; }

private:
    void take(int result);

    FrameHost& m_host;
    Voucher& m_image;
    bool m_yearFull = false;
};

} // namespace ldg
