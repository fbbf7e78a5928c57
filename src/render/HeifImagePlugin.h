#pragma once

#include <QImageIOHandler>
#include <QImageIOPlugin>

namespace lumadex {

// Reads the primary picture of a HEIC/HEIF file as 8-bit RGBA. Read-only; the picture's size
// goes through Qt's allocation limit before anything is decoded.
class HeifImageHandler : public QImageIOHandler {
public:
    bool canRead() const override;
    bool read(QImage* image) override;

    static bool canRead(QIODevice* device);
};

class HeifImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "HeifImagePlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override;
};

} // namespace lumadex
