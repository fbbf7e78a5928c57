#pragma once

#include "model/UnsplashPhoto.h"

#include <QObject>
#include <QString>
#include <vector>

namespace lumadex {

// The holder of a stock-photo search's results, ready for a picture source that no view offers
// yet. It only holds: it makes no network object and fetches nothing, and no search operation
// exists. Lives on the GUI thread; every assignment announces itself.
class UnsplashService final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<UnsplashPhoto> searchResults READ searchResults WRITE setSearchResults
                   NOTIFY searchResultsChanged)
    Q_PROPERTY(bool isSearching READ isSearching WRITE setIsSearching NOTIFY isSearchingChanged)

public:
    // The address of the service's API endpoint, kept for the search to come.
    static constexpr const char* baseURL = "https://api.unsplash.com";

    explicit UnsplashService(QObject* parent = nullptr);

    const std::vector<UnsplashPhoto>& searchResults() const { return searchResults_; }
    void setSearchResults(std::vector<UnsplashPhoto> photos);
    bool isSearching() const { return isSearching_; }
    void setIsSearching(bool searching);

signals:
    void searchResultsChanged();
    void isSearchingChanged();

private:
    std::vector<UnsplashPhoto> searchResults_;
    bool isSearching_ = false;
};

} // namespace lumadex
