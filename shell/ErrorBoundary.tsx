// A fault in drawing the app must never leave a blank window: the student sees
// what happened, can try again or reload, and closing still works (the last
// words go into the automatic copy first, since no dialog can be drawn).
import { Component, type ReactNode } from "react";
import { logWarn } from "../base/log";
import { t } from "../base/i18n";

let broken = false;

/** True while the window shows the error screen instead of the app. */
export function appIsBroken(): boolean {
  return broken;
}

interface State {
  error: Error | null;
}

export class ErrorBoundary extends Component<{ children: ReactNode; reload?: () => void }, State> {
  override state: State = { error: null };

  static getDerivedStateFromError(error: unknown): State {
    return { error: error instanceof Error ? error : new Error(String(error)) };
  }

  override componentDidCatch(error: unknown): void {
    broken = true;
    logWarn("view", error instanceof Error ? error.message : String(error));
  }

  private retry = () => {
    broken = false;
    this.setState({ error: null });
  };

  override render(): ReactNode {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <main className="app-error" role="alert">
        <h1>{t("Si è verificato un errore")}</h1>
        <p>{t("Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.")}</p>
        <p className="app-error-detail">{error.message}</p>
        <div className="app-error-actions">
          <button type="button" onClick={this.retry}>
            {t("Riprova")}
          </button>
          <button type="button" className="primary" onClick={this.props.reload ?? (() => location.reload())}>
            {t("Ricarica l’app")}
          </button>
        </div>
      </main>
    );
  }
}
