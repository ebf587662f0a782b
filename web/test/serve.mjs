// Serves a folder's files on a free port of the loopback address, as any static server would
// serve the page: what the page test and the first-frame bench open in Chromium.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Returns { address, close, requests }: the folder's address ('http://127.0.0.1:PORT/'), how to
// stop, and how many requests it has answered so far.
export async function serveFolder(folder) {
  const root = path.resolve(folder);
  let requests = 0;
  const server = createServer(async (request, response) => {
    requests++;
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep)) { response.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close(),
           get requests() { return requests; } };
}
