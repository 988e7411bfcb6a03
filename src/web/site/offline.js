// The offline cache's side of the page. The worker is registered once the page has started, so
// that it caches what the page loaded instead of downloading it again; when it has a new version
// ready for the next start, the page says so.
// The worker's word is listened for from the first moment: it may come before the page starts.
const workers = navigator.serviceWorker;
if (workers) {
  const updated = document.getElementById('updated');
  updated.addEventListener('click', () => location.reload());
  workers.addEventListener('message', (event) => {
    if (event.data?.type === 'update-ready') updated.hidden = false;
  });
  workers.startMessages();
  workers.controller?.postMessage({ type: 'status' });
}

export function startOffline() {
  workers?.register('sw.js').catch(() => {});
}
