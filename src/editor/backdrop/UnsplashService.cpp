#include "editor/backdrop/UnsplashService.h"

namespace lumadex {

UnsplashService::UnsplashService(QObject* parent) : QObject(parent) {}

void UnsplashService::setSearchResults(std::vector<UnsplashPhoto> photos) {
    searchResults_ = std::move(photos);
    emit searchResultsChanged();
}

void UnsplashService::setIsSearching(bool searching) {
    isSearching_ = searching;
    emit isSearchingChanged();
}

} // namespace lumadex
