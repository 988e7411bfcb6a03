// The network between the browser and the page's server, for the site checks and the benchmarks:
// it logs each request, counts the bytes sent to the browser, and can stop answering (all
// requests, or those whose path a test picks) the way a bad network does.
import { createServer, request } from 'node:http';

export async function startProxy(backend) {
  const proxy = {
    backend,
    log: [],
    // path => true: the request is held and never answered.
    stall: () => false,
    // path => milliseconds the request waits before it is passed on.
    delay: () => 0,
    held: new Set(),
    sockets: new Set(),
    closedBytes: 0,
    // Bytes written to the browser so far, headers included.
    bytes() {
      let open = 0;
      for (const socket of this.sockets) open += socket.bytesWritten;
      return this.closedBytes + open;
    },
    // The requests logged since mark (an index of log).
    since(mark) {
      return this.log.slice(mark);
    },
    // The held requests answered after all, or with answer false dropped.
    release(answer = true) {
      for (const held of this.held) answer ? pass(...held) : held[1].destroy();
      this.held.clear();
    },
  };
  const server = createServer((req, res) => {
    const path = new URL(req.url, 'http://proxy').pathname;
    const entry = { path, status: null };
    proxy.log.push(entry);
    if (proxy.stall(path)) {
      entry.status = 'held';
      proxy.held.add([req, res, entry]);
      return;
    }
    setTimeout(() => pass(req, res, entry), proxy.delay(path));
  });
  function pass(req, res, entry) {
    const upstream = request(
      { host: '127.0.0.1', port: new URL(proxy.backend).port, path: req.url, method: req.method, headers: req.headers },
      (answer) => {
        entry.status = answer.statusCode;
        // How many requests had come when this one was answered in full.
        answer.on('end', () => (entry.ended = proxy.log.length));
        entry.encoding = answer.headers['content-encoding'];
        res.writeHead(answer.statusCode, answer.headers);
        answer.pipe(res);
      },
    );
    upstream.on('error', () => {
      entry.status = 'refused';
      res.destroy();
    });
    req.pipe(upstream);
  }
  server.on('connection', (socket) => {
    proxy.sockets.add(socket);
    socket.on('close', () => {
      proxy.closedBytes += socket.bytesWritten;
      proxy.sockets.delete(socket);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  proxy.url = `http://127.0.0.1:${server.address().port}/`;
  proxy.close = () => {
    proxy.release(false);
    for (const socket of proxy.sockets) socket.destroy();
    server.close();
  };
  return proxy;
}
