#pragma once
// A list of RAIS level objects in order of insertion, found by key in constant time (the key
// lists of establishments and employees grow to tens of thousands of entries in a large company).
// The list does not own the objects: their owner component frees them.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ondrel {

template <class T>
class TListaRais {
public:
    int Count() const { return int(FItens.size()); }
    bool Empty() const { return FItens.empty(); }
    T* Objects(int i) const { return FItens[size_t(i)].second; }
    const std::string& Strings(int i) const { return FItens[size_t(i)].first; }
    T* Find(const std::string& prChave) const {
        auto it = FIndice.find(prChave);
        return it == FIndice.end() ? nullptr : it->second;
    }
    void Add(const std::string& prChave, T* prObj) {
        FItens.emplace_back(prChave, prObj);
        FIndice.emplace(prChave, prObj);
    }
    // Removes the entry at i (the object is not freed).
    void Delete(int i) {
        auto it = FIndice.find(FItens[size_t(i)].first);
        if (it != FIndice.end() && it->second == FItens[size_t(i)].second) FIndice.erase(it);
        FItens.erase(FItens.begin() + i);
    }
    void Clear() {
        FItens.clear();
        FIndice.clear();
    }
    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

private:
    std::vector<std::pair<std::string, T*>> FItens;
    std::unordered_map<std::string, T*> FIndice;
};

}  // namespace ondrel
