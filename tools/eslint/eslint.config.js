// ESLint's recommended rules over the page and the web tests; run by scripts/check_style.sh from
// the top of the tree, so the file patterns are relative to it.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['src/web/site/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    // Registered as a classic worker script.
    files: ['src/web/site/sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // A classic script, its words put before it at build time (src/web/loading_words.mjs).
    files: ['src/web/site/loading.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, StalledWords: 'readonly' } },
  },
  {
    // Node scripts; the page's globals too, for the callbacks they run in the page.
    files: ['tests/web/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
