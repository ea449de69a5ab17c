// A local stand-in for the AI services, so the assistant runs in tests and
// benchmarks without the internet: an OpenAI-compatible `/v1/chat/completions` and
// Claude's `/v1/messages`, in their documented shapes. The answers are invented and
// chosen from the request itself:
//   model "fake-401" / "fake-429" → that status; "fake-empty" → an empty answer;
//   "fake-slow" → answers after `slowMs`; "fake-html" → markup in the suggestion;
//   Claude with the key "sk-ant-refuse" → a refusal.
// Every other request gets a JSON object wrapped in prose, as real models write it.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

export interface SeenRequest {
  method: string;
  path: string;
  headers: IncomingMessage["headers"];
  body: Record<string, unknown> | null;
}

export interface FakeAiServices {
  /** The OpenAI-compatible base address, ending in "/v1". */
  openaiBase: string;
  /** Claude's base address (the path "/v1/messages" follows). */
  claudeBase: string;
  seen: SeenRequest[];
  /** Every answer waits this long first (the benchmark's hanging service). */
  delayMs: number;
  close(): Promise<void>;
}

const CORS = {
  "access-control-allow-origin": "*",
  "access-control-allow-headers": "*",
  "access-control-allow-methods": "POST, OPTIONS",
};

function send(res: ServerResponse, status: number, body: unknown): void {
  if (res.destroyed) return;
  res.writeHead(status, { "content-type": "application/json", ...CORS });
  res.end(typeof body === "string" ? body : JSON.stringify(body));
}

/** The invented object a prompt asks for, by the words each fixed prompt carries. */
function assistantObject(user: string, html: boolean): unknown {
  const quoted = (label: string) => new RegExp(`${label}: «([^»]*)»`).exec(user)?.[1] ?? "";
  if (user.includes("Sentence to improve")) {
    const sentence = quoted("Sentence to improve");
    const better = html ? `<img src=x onerror="alert(1)"> ${sentence}` : sentence.replace(/\.$/, "").concat(" in modo più chiaro.");
    return { rewrites: [{ text: better, why: "Più chiara." }, { text: "", why: "vuota" }] };
  }
  if (user.includes("Sentence just written")) {
    const sentence = quoted("Sentence just written");
    return { ok: false, suggestion: `${sentence.replace(/[.!?]$/, "")}, in sintesi.`, why: "Chiude il concetto." };
  }
  if (user.startsWith("Word:")) {
    return {
      synonyms: [{ word: "ricerca", note: "più generale" }, { word: "indagine", note: "" }],
      antonyms: ["ignoranza"],
      idioms: [{ text: "mettere a fuoco", meaning: "chiarire" }],
    };
  }
  if (user.includes("Act as a thesis supervisor")) {
    return { summary: "Il paragrafo sostiene una tesi.", advice: ["Definisci i termini.", "Aggiungi una fonte."], rewrite: "Versione migliore del paragrafo." };
  }
  return { ok: true };
}

function answerText(system: string, user: string, html: boolean): string {
  // The service test translates: the tags come back as a model keeps them.
  if (system.startsWith("You translate")) return "The thesis analyses <i>soft mobility</i> in Italian cities<x id=\"0\"/>.";
  return `Ecco la risposta:\n${JSON.stringify(assistantObject(user, html))}\nSpero sia utile!`;
}

async function readBody(req: IncomingMessage): Promise<Record<string, unknown> | null> {
  const chunks: Buffer[] = [];
  for await (const chunk of req) chunks.push(chunk as Buffer);
  try {
    return JSON.parse(Buffer.concat(chunks).toString("utf8")) as Record<string, unknown>;
  } catch {
    return null;
  }
}

type Message = { role?: string; content?: string };

export async function startFakeAiServices(options: { slowMs?: number; delayMs?: number } = {}): Promise<FakeAiServices> {
  const slowMs = options.slowMs ?? 1_500;
  const seen: SeenRequest[] = [];
  const fake = { seen, delayMs: options.delayMs ?? 0 } as FakeAiServices;

  async function chat(body: Record<string, unknown> | null, res: ServerResponse): Promise<void> {
    const model = typeof body?.model === "string" ? body.model : "";
    const messages = (Array.isArray(body?.messages) ? body.messages : []) as Message[];
    const system = messages.find((m) => m.role === "system")?.content ?? "";
    const user = messages.find((m) => m.role === "user")?.content ?? "";
    if (model === "fake-401") return send(res, 401, { error: { message: "Incorrect API key provided" } });
    if (model === "fake-429") return send(res, 429, { error: { message: "Rate limit reached, retry later" } });
    if (model === "fake-slow") await new Promise((r) => setTimeout(r, slowMs));
    const content = model === "fake-empty" ? "" : answerText(system, user, model === "fake-html");
    send(res, 200, { id: "chatcmpl-fake", object: "chat.completion", choices: [{ index: 0, message: { role: "assistant", content }, finish_reason: "stop" }] });
  }

  function claude(req: IncomingMessage, body: Record<string, unknown> | null, res: ServerResponse): void {
    if (req.headers["x-api-key"] === "sk-ant-refuse") {
      return send(res, 200, { type: "message", role: "assistant", content: [], stop_reason: "refusal" });
    }
    const messages = (Array.isArray(body?.messages) ? body.messages : []) as Message[];
    const text = answerText(typeof body?.system === "string" ? body.system : "", messages[0]?.content ?? "", false);
    const half = Math.floor(text.length / 2);
    send(res, 200, {
      type: "message",
      role: "assistant",
      content: [{ type: "text", text: text.slice(0, half) }, { type: "tool_use", id: "x" }, { type: "text", text: text.slice(half) }],
      stop_reason: "end_turn",
    });
  }

  const server = createServer((req, res) => {
    void (async () => {
      const path = new URL(req.url ?? "/", "http://fake").pathname;
      if (req.method === "OPTIONS") {
        res.writeHead(204, CORS);
        return void res.end();
      }
      const body = await readBody(req);
      seen.push({ method: req.method ?? "", path: req.url ?? "", headers: req.headers, body });
      if (fake.delayMs > 0) await new Promise((r) => setTimeout(r, fake.delayMs));
      if (req.method === "POST" && path === "/v1/chat/completions") return chat(body, res);
      if (req.method === "POST" && path === "/v1/messages") return claude(req, body, res);
      send(res, 404, { error: "not found" });
    })();
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  fake.openaiBase = `${origin}/v1`;
  fake.claudeBase = origin;
  fake.close = () =>
    new Promise<void>((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    });
  return fake;
}
