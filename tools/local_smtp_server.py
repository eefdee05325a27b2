#!/usr/bin/python3
"""A loopback SMTP server for the demo and the e-mail tests (aiosmtpd).

Every message taken is written to the folder as NNN.eml (the raw message) and NNN.txt, the message
as Python's email module reads it back: lines "key<TAB>value" (envelope sender and recipients, the
AUTH user and password, the From, To, Cc and Subject headers, each attachment's file name and the
path it was saved to), then a line "body" and the decoded plain-text body to the end of the file.

Usage:
  local_smtp_server.py --dir FOLDER [--tls none|implicit|starttls --cert PEM --key PEM]
                       [--auth USER:PASSWORD] [--drop TEXT]
  local_smtp_server.py --make-certs FOLDER
The first form prints "PORT <n>" once it listens and serves until its standard input closes.
--drop closes the connection, without an answer, on any recipient that contains TEXT.
The second writes a test CA (ca.pem), a server certificate for localhost and 127.0.0.1 signed by
it (server.pem, server.key) and one signed by it for another name (wrong.pem, wrong.key).
"""
import argparse
import datetime
import email
import email.policy
import os
import socket
import ssl
import sys
import threading


def make_certs(folder):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import rsa
    from cryptography.x509.oid import NameOID
    import ipaddress

    os.makedirs(folder, exist_ok=True)
    now = datetime.datetime.now(datetime.timezone.utc)

    def key():
        return rsa.generate_private_key(public_exponent=65537, key_size=2048)

    def write_key(k, name):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(k.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.TraditionalOpenSSL,
                                    serialization.NoEncryption()))

    def write_cert(c, name):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(c.public_bytes(serialization.Encoding.PEM))

    ca_key = key()
    ca_name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "Payroll Test CA")])
    ca = (x509.CertificateBuilder().subject_name(ca_name).issuer_name(ca_name).public_key(ca_key.public_key())
          .serial_number(x509.random_serial_number()).not_valid_before(now - datetime.timedelta(days=1))
          .not_valid_after(now + datetime.timedelta(days=30))
          .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
          .add_extension(x509.KeyUsage(digital_signature=True, content_commitment=False, key_encipherment=False,
                                       data_encipherment=False, key_agreement=False, key_cert_sign=True,
                                       crl_sign=True, encipher_only=False, decipher_only=False), critical=True)
          .add_extension(x509.SubjectKeyIdentifier.from_public_key(ca_key.public_key()), critical=False)
          .sign(ca_key, hashes.SHA256()))
    write_cert(ca, "ca.pem")

    def leaf(names, ips, stem):
        k = key()
        sans = [x509.DNSName(n) for n in names] + [x509.IPAddress(ipaddress.ip_address(i)) for i in ips]
        c = (x509.CertificateBuilder()
             .subject_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, names[0])]))
             .issuer_name(ca_name).public_key(k.public_key()).serial_number(x509.random_serial_number())
             .not_valid_before(now - datetime.timedelta(days=1)).not_valid_after(now + datetime.timedelta(days=30))
             .add_extension(x509.SubjectAlternativeName(sans), critical=False)
             .add_extension(x509.BasicConstraints(ca=False, path_length=None), critical=True)
             .add_extension(x509.ExtendedKeyUsage([x509.oid.ExtendedKeyUsageOID.SERVER_AUTH]), critical=False)
             .add_extension(x509.AuthorityKeyIdentifier.from_issuer_public_key(ca_key.public_key()), critical=False)
             .sign(ca_key, hashes.SHA256()))
        write_cert(c, stem + ".pem")
        write_key(k, stem + ".key")

    leaf(["localhost"], ["127.0.0.1"], "server")
    leaf(["wrong.example"], [], "wrong")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def clean(text):
    return " ".join(str(text or "").split())


def private_folder(path):
    """The capture folder: the user's alone (the messages carry pay vouchers and W-2s)."""
    os.makedirs(path, mode=0o700, exist_ok=True)
    if os.path.islink(path):
        raise SystemExit("the capture folder is a link: " + path)
    os.chmod(path, 0o700)


def write_private(path, data):
    """Writes data as path whole, owner-only from the first byte, never through a link."""
    work = "%s.part-%d-%d" % (path, os.getpid(), threading.get_ident())
    fd = os.open(work, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW, 0o600)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(work, path)
    except BaseException:
        try:
            os.unlink(work)
        except OSError:
            pass
        raise


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dir")
    p.add_argument("--tls", default="none", choices=["none", "implicit", "starttls"])
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--auth", default="")
    p.add_argument("--drop", default="")
    p.add_argument("--make-certs")
    a = p.parse_args()
    if a.make_certs:
        make_certs(a.make_certs)
        return 0

    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    private_folder(a.dir)
    lock = threading.Lock()
    count = [0]

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if a.drop and a.drop in address:
                server.transport.abort()
                return "421 closing"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            with lock:
                count[0] += 1
                n = count[0]
            stem = os.path.join(a.dir, "%03d" % n)
            write_private(stem + ".eml", envelope.original_content)
            msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
            lines = ["mail_from\t" + clean(envelope.mail_from)]
            lines += ["rcpt\t" + clean(r) for r in envelope.rcpt_tos]
            login = getattr(session, "qal_login", None)
            if login:
                lines.append("auth\t%s\t%s" % login)
            for h in ("From", "To", "Cc", "Subject"):
                if msg[h] is not None:
                    lines.append(h.lower() + "\t" + clean(msg[h]))
            body = msg.get_body(preferencelist=("plain",))
            html = msg.get_body(preferencelist=("html",))
            if html is not None and html is not body:
                lines.append("html\t" + clean(html.get_content()))
            for i, part in enumerate(msg.iter_attachments()):
                name = part.get_filename() or ("part%d" % i)
                safe = os.path.basename(name).replace("\\", "_") or ("part%d" % i)
                folder = stem + "_files"
                private_folder(folder)
                path = os.path.join(folder, safe)
                write_private(path, part.get_payload(decode=True) or b"")
                lines.append("attachment\t%s\t%s" % (clean(name), path))
            text = body.get_content() if body is not None else ""
            # whole or not at all, for the readers
            write_private(stem + ".txt", ("\n".join(lines) + "\nbody\n" + text.replace("\r\n", "\n")).encode("utf-8"))
            return "250 Message accepted for delivery"

    def authenticator(server, session, envelope, mechanism, auth_data):
        if not a.auth:
            return AuthResult(success=True)
        user, _, password = a.auth.partition(":")
        if isinstance(auth_data, LoginPassword):
            session.qal_login = (auth_data.login.decode(), auth_data.password.decode())
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and \
            auth_data.password.decode() == password
        return AuthResult(success=ok, handled=False)

    context = None
    if a.tls != "none":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)
    kwargs = dict(hostname="127.0.0.1", port=free_port(), authenticator=authenticator,
                  auth_require_tls=False, auth_exclude_mechanism=["CRAM-MD5"])
    if not a.auth:
        kwargs["authenticator"] = None
    if a.tls == "implicit":
        kwargs["ssl_context"] = context
        # the controller's start-up check connects with the server's own context, which cannot be
        # a client's: it pings itself through a client context instead (it only reads the greeting)
        import aiosmtpd.controller as c

        def trigger(self):
            probe = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
            probe.check_hostname = False
            probe.verify_mode = ssl.CERT_NONE
            with socket.create_connection((self.hostname, self.port), 1.0) as raw:
                with probe.wrap_socket(raw) as s:
                    s.recv(1024)
        c.Controller._trigger_server = trigger
    elif a.tls == "starttls":
        kwargs["tls_context"] = context
        kwargs["require_starttls"] = True
    controller = Controller(Handler(), **kwargs)
    controller.start()
    print("PORT %d" % controller.port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
