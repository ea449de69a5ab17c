// Workers of the built app start in the real window: the app's scheme and its
// content policy let a module worker load, and it answers.
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { launchApp, root, type RunningApp } from "./app";

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});

it("runs the dictionary worker, which answers a question about a language with no dictionary", async () => {
  const asset = readdirSync(join(root, "build/web/assets")).find((name) => /^dictionaryWorker-.*\.js$/.test(name));
  expect(asset).toBeDefined();
  app = await launchApp();
  const answer = await app.session.executeAsync<unknown>(
    `
    const done = arguments[arguments.length - 1];
    const worker = new Worker("/assets/" + arguments[0], { type: "module" });
    worker.onmessage = (event) => { worker.terminate(); done(event.data); };
    worker.onerror = (event) => done({ error: String(event.message || "worker error") });
    worker.postMessage({ kind: "call", id: 1, method: "spelling", args: ["it"], records: [] });
    `,
    [asset],
  );
  expect(answer).toEqual({ kind: "result", id: 1, value: [] });
});

it("lets the dictionary worker fetch a stored dictionary itself, through a ticket the host gives", async () => {
  const asset = readdirSync(join(root, "build/web/assets")).find((name) => /^dictionaryWorker-.*\.js$/.test(name));
  app = await launchApp();
  await app.invoke("dict_write", { id: "prova", contents: JSON.stringify({ words: ["Folium"] }) });
  const { ticket } = await app.invoke<{ ticket: string }>("dict_ticket", { id: "prova" });
  const record = { id: "prova", name: "prova", lang: "it", kind: "spelling", format: "wordlist", source: "prova.txt", count: 1, enabled: true, added: 0 };
  const answer = await app.session.executeAsync<unknown>(
    `
    const [asset, url, record] = arguments;
    const done = arguments[arguments.length - 1];
    const worker = new Worker("/assets/" + asset, { type: "module" });
    worker.onmessage = ({ data }) => {
      if (data.kind === "read") worker.postMessage({ kind: "address", readId: data.readId, url });
      else if (data.kind !== "log") { worker.terminate(); done(data); }
    };
    worker.onerror = (event) => done({ error: String(event.message || "worker error") });
    worker.postMessage({ kind: "call", id: 1, method: "accepts", args: ["Folium", "it"], records: [record] });
    `,
    [asset, `/.file/${ticket}`, record],
  );
  expect(answer).toEqual({ kind: "result", id: 1, value: true });
});
