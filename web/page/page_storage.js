// The page's storage. A browser with storage turned off throws on any use
// of it; what would be kept then lasts this visit only.
(function (vp) {
  'use strict';

  // localStorage, or null where the browser refuses it.
  vp.pageStorage = function pageStorage() {
    try {
      return globalThis.localStorage || null;
    } catch (error) {
      return null;
    }
  };

  // Whether a view is shown, kept under its key for the next visit.
  vp.keptShown = {
    stored(storage, key) {
      try {
        return storage !== null && storage.getItem(key) === 'shown';
      } catch (error) {
        return false;
      }
    },

    store(storage, key, shown) {
      try {
        if (storage !== null) {
          storage.setItem(key, shown ? 'shown' : 'hidden');
        }
      } catch (error) {
        // Not kept.
      }
    },
  };
})(globalThis.VideoPoker = globalThis.VideoPoker || {});
