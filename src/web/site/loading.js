// Outside the module's imports, so that it runs when they never arrive: a start that has not
// happened in 10 s says so, and the word goes once the calculator starts after all.
const StallTime = 10000;
setTimeout(() => {
  const stalled = document.getElementById('stalled');
  if (document.body.dataset.ready) return;
  stalled.hidden = false;
  new MutationObserver((_, observer) => {
    stalled.hidden = true;
    observer.disconnect();
  }).observe(document.body, { attributes: true, attributeFilter: ['data-ready'] });
}, StallTime);
