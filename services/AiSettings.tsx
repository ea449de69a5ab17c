// The AI part of the settings: the ready-made services, the Claude key, the
// OpenAI-compatible service, and which of them the assistant uses.
import { useId, useState } from "react";
import { t } from "../base/i18n";
import { aiConfigured, type AiKind, type AiSettings } from "./aiChoice";
import { useAiEnvironment, useAiSettings } from "./aiContext";
import { PROVIDER_PRESETS, selectedPreset } from "./aiPresets";
import { testAiService } from "./assistantRequests";
import "./assistant.css";
import { AiCancelled } from "./aiCall";

type TextSetting = "anthropicKey" | "openaiBaseUrl" | "openaiKey" | "openaiModel";

/**
 * A field that writes its setting when the student leaves it: a key is stored in
 * the keyring once, not once per character typed.
 */
function SettingField({ name, label, secret, placeholder }: { name: TextSetting; label: string; secret?: boolean; placeholder?: string }) {
  const env = useAiEnvironment();
  const stored = useAiSettings((s) => s[name]);
  const [draft, setDraft] = useState<string | null>(null);
  const id = useId();
  const commit = () => {
    if (draft !== null && draft !== stored) void env.updateSettings({ [name]: draft.trim() } as Partial<AiSettings>);
    setDraft(null);
  };
  return (
    <div className="row">
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        type={secret ? "password" : "text"}
        autoComplete="off"
        spellCheck={false}
        placeholder={placeholder}
        value={draft ?? stored}
        onChange={(event) => setDraft(event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => event.key === "Enter" && commit()}
      />
    </div>
  );
}

function TestButton({ kind, disabled }: { kind: AiKind; disabled?: boolean }) {
  const env = useAiEnvironment();
  const [state, setState] = useState<{ busy: boolean; result: string; ok: boolean }>({ busy: false, result: "", ok: false });
  const run = async () => {
    setState({ busy: true, result: "", ok: false });
    try {
      const answer = await testAiService(env.deps, kind);
      setState({ busy: false, result: `${t("Funziona!")} ${answer}`, ok: true });
    } catch (error) {
      if (error instanceof AiCancelled) return setState({ busy: false, result: "", ok: false });
      setState({ busy: false, result: t(error instanceof Error ? error.message : String(error)), ok: false });
    }
  };
  return (
    <div className="row ai-test">
      <button type="button" disabled={disabled || state.busy} aria-busy={state.busy} onClick={() => void run()}>
        {t("Prova")}
      </button>
      {state.result && (
        <span role="status" className={state.ok ? "ok" : "error"}>
          {state.result}
        </span>
      )}
    </div>
  );
}

export function PresetGrid() {
  const env = useAiEnvironment();
  const base = useAiSettings((s) => s.openaiBaseUrl);
  const chosen = selectedPreset(base);
  return (
    <fieldset className="ai-presets">
      <legend>{t("Servizio di IA pronto da collegare")}</legend>
      <div className="preset-grid">
        {PROVIDER_PRESETS.map((preset) => (
          <button
            key={preset.id}
            type="button"
            aria-pressed={chosen?.id === preset.id}
            onClick={() => void env.updateSettings({ openaiBaseUrl: preset.baseUrl, openaiModel: preset.model })}
          >
            <strong>{preset.name}</strong>
            <span>{t(preset.note)}</span>
          </button>
        ))}
      </div>
      {chosen && (
        <p className="note">
          {t("Ora incolla qui sotto la chiave di {name}.", { name: chosen.name })}{" "}
          <a
            href={chosen.keyPage}
            onClick={(event) => {
              event.preventDefault();
              env.openExternal(chosen.keyPage);
            }}
          >
            {chosen.id === "ollama" ? t("Scarica Ollama") : t("Ottieni la chiave")}
          </a>
        </p>
      )}
    </fieldset>
  );
}

const ANTHROPIC_KEY_PAGE = "https://console.anthropic.com/settings/keys";

export function AiServiceSettings() {
  const env = useAiEnvironment();
  const openaiReady = useAiSettings((s) => aiConfigured("openai", s));
  const claudeReady = useAiSettings((s) => aiConfigured("claude", s));
  return (
    <section className="ai-settings">
      <PresetGrid />
      <h3>{t("Claude (Anthropic) — chiave API")}</h3>
      <SettingField name="anthropicKey" label={t("Chiave API")} secret placeholder="sk-ant-…" />
      <p className="note">
        {t("modello Claude Opus 5.5")}{" "}
        <a
          href={ANTHROPIC_KEY_PAGE}
          onClick={(event) => {
            event.preventDefault();
            env.openExternal(ANTHROPIC_KEY_PAGE);
          }}
        >
          {t("Crea una chiave")}
        </a>
      </p>
      <TestButton kind="claude" disabled={!claudeReady} />
      <h3>{t("Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)")}</h3>
      <SettingField name="openaiBaseUrl" label={t("Indirizzo del servizio")} />
      <SettingField name="openaiKey" label={t("Chiave")} secret />
      <SettingField name="openaiModel" label={t("Modello")} placeholder={t("Modello (es. gpt-4o-mini, mistral-large-latest)")} />
      <TestButton kind="openai" disabled={!openaiReady} />
    </section>
  );
}

/** Which AI the assistant uses, and whether it reads each finished sentence. */
export function AssistantAiSettings() {
  const env = useAiEnvironment();
  const choice = useAiSettings((s) => s.assistantAi);
  const realtime = useAiSettings((s) => s.realtimeSuggestions);
  const claudeReady = useAiSettings((s) => aiConfigured("claude", s));
  const openaiReady = useAiSettings((s) => aiConfigured("openai", s));
  const id = useId();
  return (
    <section className="assistant-settings">
      <div className="row">
        <label htmlFor={id}>{t("Intelligenza artificiale da usare")}</label>
        <select id={id} value={choice} onChange={(event) => void env.updateSettings({ assistantAi: event.target.value })}>
          <option value="auto">{t("Automatica: quella configurata")}</option>
          <option value="claude" disabled={!claudeReady}>
            {t("Claude (Anthropic)")}
          </option>
          <option value="openai" disabled={!openaiReady}>
            {t("Servizio compatibile con OpenAI")}
          </option>
          <option value="off">{t("Nessuna")}</option>
        </select>
      </div>
      <label className="row">
        <input type="checkbox" checked={realtime} onChange={(event) => void env.updateSettings({ realtimeSuggestions: event.target.checked })} />
        {t("Suggerimenti in tempo reale")}
      </label>
      {!claudeReady && !openaiReady && (
        <p className="note">{t("Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.")}</p>
      )}
    </section>
  );
}
