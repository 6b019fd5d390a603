/*
 * Loads figure, icon and animation rows and resolves an icon to the picture to show. A figure's
 * icon holds a model id in its picture field and needs a second lookup in QXModelTable, while
 * other icons carry the picture name themselves.
 */
#include "ModelTables.h"

#include "ResultCode.h"
#include "TableRow.h"

bool ModelRecord::load(TableRow& row) {
    using cell::Raw;
    return row.read(id, cell::skip, Raw{headPicture}, Raw{bodyPicture}, Raw{closedEyesPicture}, eyeOffset);
}

bool ModelIconRecord::load(TableRow& row) {
    return row.read(id, cell::skip, cell::Raw{picture}, cell::Raw{smallPicture});
}

const ModelRecord* QXModelIconTable::getModelRecord(uint32_t iconId) const {
    const ModelIconRecord* icon = getData(iconId);
    if (!icon || !icon->isFigure()) return nullptr;
    uint32_t modelId = 0;
    StringUtility::str2any(icon->picture, modelId);
    return QXModelTable::getInstance()->getData(modelId);
}

int QXModelIconTable::getModelFileName(uint32_t iconId, std::string& name) const {
    const ModelIconRecord* icon = getData(iconId);
    if (!icon) return ResultCode::NoSuchModel;
    const ModelRecord* model = getModelRecord(iconId);
    // getModelRecord returns null both for a card that is no figure and for a figure without a
    // model row. Only the second is an error, and `name` is then left unchanged.
    if (icon->isFigure() && !model) return ResultCode::NoSuchModelBody;
    name = model ? model->bodyPicture : icon->picture;
    return ResultCode::Success;
}

bool FrameRecord::load(TableRow& row) {
    std::vector<std::string> runs;  // each "first,last"
    if (!row.readAll(id, cell::skip, cell::Raw{picture}, cellWidth, cellHeight, cell::Raw{runs}, fps)) return false;
    for (const std::string& run : runs) {
        std::vector<uint16_t> ends;
        StringUtility::splitEx2Any(run, ",", ends);
        if (ends.size() < 2) return false;
        // Both ends belong to the run: "3,5" adds 3, 4 and 5. The counter is wider than the ends,
        // so a run up to 65535 still stops.
        for (uint32_t frame = ends[0]; frame <= ends[1]; ++frame) frames.push_back(frame);
    }
    return true;
}
