// The dialogs of the lock requests: unlocking a sealed file and confirming a
// sensitive action with the password. The changes of protection have their own
// dialogs beside this file; this is the one place that shows whichever is asked.
import { useId, useRef, useState } from "react";
import "./protection.css";
import { t } from "../../base/i18n";
import { errorText } from "../../base/log";
import { useModalDialog } from "../ui/useModalDialog";
import { useThesis } from "../useThesis";
import type { LockRequest, LockStore } from "./lockStore";
import type { ProtectionActions } from "./protectionActions";
import { ProtectionDialog, type CodeFiles } from "./ProtectionDialogs";
import type { SecretMode } from "./envelope";

export interface LockDialogsProps {
  lock: LockStore;
  actions: ProtectionActions;
  files: CodeFiles;
}

export function LockDialogs({ lock, actions, files }: LockDialogsProps) {
  const request = lock((s) => s.request);
  if (!request) return null;
  const close = () => lock.getState().closeLock();
  switch (request.kind) {
    case "unlock":
      return <UnlockDialog key={request.id} request={request} initialMode={lock.getState().unlockMode} />;
    case "confirm":
      return <ConfirmDialog request={request} verify={actions.verify} />;
    default:
      return <ProtectionDialog kind={request.kind} actions={actions} files={files} onClose={close} />;
  }
}

function UnlockDialog({ request, initialMode }: { request: Extract<LockRequest, { kind: "unlock" }>; initialMode: SecretMode }) {
  const id = useId();
  const field = useRef<HTMLInputElement>(null);
  const [mode, setMode] = useState<SecretMode>(initialMode);
  const [secret, setSecret] = useState("");
  const checking = request.checking === true;
  // While an answer is tried, the attempt runs to its end: it cannot be half cancelled.
  const cancel = () => {
    if (!checking) request.answer(null);
  };
  const modal = useModalDialog({ onCancel: cancel, initialFocus: field });
  const submit = () => {
    if (secret && !checking) request.answer({ secret, mode });
  };
  const recovery = mode === "recovery";
  return (
    <dialog {...modal} className="lock-dialog" aria-labelledby={`${id}-title`}>
      <form
        method="dialog"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <h2 id={`${id}-title`}>{t("Tesi protetta")}</h2>
        <p>{recovery ? t("Inserisci il codice di recupero per aprire la tesi.") : t("Inserisci la password per aprire la tesi.")}</p>
        {request.hint && !recovery && <p className="note">{t("Promemoria: {hint}", { hint: request.hint })}</p>}
        <label>
          {recovery ? t("Codice di recupero") : t("Password")}
          <input
            ref={field}
            type={recovery ? "text" : "password"}
            autoComplete="off"
            spellCheck={false}
            value={secret}
            readOnly={checking}
            onChange={(event) => setSecret(event.target.value)}
          />
        </label>
        {request.error && (
          <p className="error" role="alert">
            {t(request.error)}
          </p>
        )}
        <button
          type="button"
          className="link"
          onClick={() => {
            setMode(recovery ? "password" : "recovery");
            setSecret("");
            field.current?.focus();
          }}
        >
          {recovery ? t("Usa la password") : t("Ho dimenticato la password")}
        </button>
        <div className="actions">
          <button type="button" disabled={checking} onClick={cancel}>
            {t("Annulla")}
          </button>
          <button type="submit" className="primary" disabled={!secret || checking} aria-busy={checking}>
            {t("Apri")}
          </button>
        </div>
      </form>
    </dialog>
  );
}

function ConfirmDialog({ request, verify }: { request: Extract<LockRequest, { kind: "confirm" }>; verify: (password: string) => Promise<boolean> }) {
  const id = useId();
  const needsPassword = useThesis((s) => s.crypto !== null);
  const field = useRef<HTMLInputElement>(null);
  const [password, setPassword] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const modal = useModalDialog({ onCancel: () => request.answer(false), initialFocus: field });
  const confirm = async () => {
    if (!needsPassword) return request.answer(true);
    setBusy(true);
    setError(null);
    try {
      if (await verify(password)) return request.answer(true);
      setError(t("Password non corretta."));
    } catch (failure) {
      setError(t(errorText(failure)));
    } finally {
      setBusy(false);
    }
  };
  return (
    <dialog {...modal} className="lock-dialog" aria-labelledby={`${id}-title`}>
      <form
        method="dialog"
        onSubmit={(event) => {
          event.preventDefault();
          void confirm();
        }}
      >
        <h2 id={`${id}-title`}>{t("Conferma")}</h2>
        <p>{request.reason}</p>
        {needsPassword && (
          <label>
            {t("Password della tesi")}
            <input ref={field} type="password" autoComplete="off" value={password} onChange={(event) => setPassword(event.target.value)} />
          </label>
        )}
        {error && (
          <p className="error" role="alert">
            {error}
          </p>
        )}
        <div className="actions">
          <button type="button" onClick={() => request.answer(false)}>
            {t("Annulla")}
          </button>
          <button type="submit" className="primary" disabled={busy || (needsPassword && !password)} aria-busy={busy}>
            {t("Conferma")}
          </button>
        </div>
      </form>
    </dialog>
  );
}
