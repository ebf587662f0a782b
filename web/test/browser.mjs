// A headless Chromium driven through its DevTools protocol over a pipe: the few commands the
// page test needs (open an address, run a script in the page, tap, click, press a key, take a
// screenshot),
// with nothing to install beyond Debian's chromium and nodejs.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';

export function findChromium() {
  if (process.env.JACKLINE_CHROMIUM) return process.env.JACKLINE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const folder of (process.env.PATH ?? '').split(':')) {
      const candidate = path.join(folder, name);
      if (folder && existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (Debian package chromium), nor JACKLINE_CHROMIUM set');
}

export class Browser {
  // Starts Chromium with the profile folder PROFILE and opens one page of WIDTH x HEIGHT
  // points at SCALE device pixels per point, a phone's touch screen: returns that page's tab.
  static async launch({ executable, profile, width, height, scale }) {
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--remote-debugging-pipe', `--user-data-dir=${profile}`, 'about:blank'];
    // Chromium refuses to start as root with its sandbox on; players never run it so.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child);
    const { targetInfos } = await browser.send('Target.getTargets');
    const existing = targetInfos.find((t) => t.type === 'page');
    const targetId = existing ? existing.targetId
                              : (await browser.send('Target.createTarget', { url: 'about:blank' })).targetId;
    return browser.attach(targetId, { width, height, scale });
  }

  // Another tab of the same browser (the same profile, so the same stored folders).
  async openTab({ width, height, scale }) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    return this.attach(targetId, { width, height, scale });
  }

  async attach(targetId, { width, height, scale }) {
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const tab = new Tab(this, targetId, sessionId, scale);
    await tab.page('Page.enable');
    await tab.page('Runtime.enable');
    await tab.resize(width, height);
    await tab.page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return tab;
  }

  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    let pending = Buffer.alloc(0);
    // Messages arrive on the child's fourth descriptor, each ended by a NUL byte.
    child.stdio[4].on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      let end;
      while ((end = pending.indexOf(0)) >= 0) {
        this.receive(JSON.parse(pending.subarray(0, end).toString('utf8')));
        pending = pending.subarray(end + 1);
      }
    });
    child.stderr.on('data', (chunk) => { this.stderr = (this.stderr + chunk).slice(-4000); });
    child.on('exit', (code) => {
      for (const { reject } of this.waiting.values())
        reject(new Error(`chromium ended (exit ${code}): ${this.stderr.trim().split('\n').pop() ?? ''}`));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id === undefined) {
      for (const listener of this.listeners) listener(message);
      return;
    }
    const call = this.waiting.get(message.id);
    if (!call) return;
    this.waiting.delete(message.id);
    if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
    else call.resolve(message.result);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) });
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(message + '\0');
    });
  }

  async close() {
    await this.send('Browser.close').catch(() => {});
    await new Promise((resolve) => {
      if (this.child.exitCode !== null) resolve();
      else this.child.once('exit', resolve);
    });
  }
}

// One tab of the browser: its page, driven through the tab's own session.
export class Tab {
  constructor(browser, targetId, session, scale) {
    this.browser = browser;
    this.targetId = targetId;
    this.session = session;
    this.scale = scale;
  }

  // The phone turned (or the window resized): the page is now WIDTH x HEIGHT points.
  resize(width, height) {
    const angle = width > height ? 90 : 0;
    return this.page('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: this.scale, mobile: true,
      screenOrientation: { type: angle ? 'landscapePrimary' : 'portraitPrimary', angle } });
  }

  // A command to the page's own session.
  page(method, params = {}) { return this.browser.send(method, params, this.session); }

  // Calls LISTENER with every event of the page: { method, params }.
  onEvent(listener) { this.browser.listeners.push((message) => { if (message.sessionId === this.session) listener(message); }); }

  // Opens URL (or the same page again) and waits until the new page has loaded, so that
  // nothing read afterwards comes from the page before.
  goto(url) { return this.loaded(() => this.page('Page.navigate', { url })); }
  reload() { return this.loaded(() => this.page('Page.reload')); }
  async loaded(start) {
    const load = new Promise((resolve) => {
      const listener = (message) => {
        if (message.sessionId !== this.session || message.method !== 'Page.loadEventFired') return;
        this.browser.listeners.splice(this.browser.listeners.indexOf(listener), 1);
        resolve();
      };
      this.browser.listeners.push(listener);
    });
    await start();
    await load;
  }

  // The value of EXPRESSION in the page (a promise is awaited); a thrown error is thrown here.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.page('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) {
      throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    }
    return result.value;
  }

  // A finger's tap at X, Y in points of the page.
  async tap(x, y) {
    await this.page('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A click of the mouse's left button at X, Y.
  async click(x, y) {
    await this.page('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.page('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
    await this.page('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
  }

  // A press of the keyboard's key KEY ('1', 'Tab', 'Enter'...), down and up.
  async key(key) {
    const named = { Tab: 9, Enter: 13, Escape: 27, ' ': 32 };
    const code = named[key] ?? key.toUpperCase().charCodeAt(0);
    const physical = /^[0-9]$/.test(key) ? `Digit${key}` : key === ' ' ? 'Space' : key;
    const base = { key, code: physical, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code };
    const text = key.length === 1 ? { text: key } : {};
    await this.page('Input.dispatchKeyEvent', { type: 'keyDown', ...base, ...text });
    await this.page('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  // The page as drawn, a PNG file's bytes at device pixels.
  async screenshot() {
    const { data } = await this.page('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // Closes this tab alone, as a player closes it.
  closeTab() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }

  // Closes the whole browser.
  close() { return this.browser.close(); }
}
